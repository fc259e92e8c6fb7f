#include "init/dv32_i.h"

#include <string>

#include "common/text.h"
#include "screens/hand_over.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_set.h"
#include "platform/forms/forms.h"

namespace init {

void InitializationMain(platform::System& system) {
  Initialization run(system);
  StartInitialization(run);
  screens::ReturnToMain(system);
}

void StartInitialization(Initialization& run) {
  run.handOver = screens::AcceptHandOver(run.sys);
  if (run.handOver.commandCode == kInitializeFiles) InitializeDataFiles(run);
}

void InitializeDataFiles(Initialization& run) {
  forms::Engine& forms = run.sys.forms;
  dos::Dos& dos = run.sys.dos;
  const std::string cr = "\r";
  const std::string prompt = std::string("      *** WARNING ***") + cr + "You are about to remove ALL Dorvi DATA in" +
                             cr + cr + run.handOver.dataDrive + run.handOver.displayDirectory + cr + cr +
                             "Enter Y to proceed ... OR ..." + cr + "Click OK or Cancel or Press Enter or Esc to exit.";
  const forms::InputResult answer = forms.InputBox(prompt, "Initialize Data Files", "N");
  if (common::UpperCase(answer.text) != "Y") return;

  const int keptPointer = forms.screen.MousePointer;
  forms.screen.MousePointer = forms::kHourglass;

  forms::TextScreen& text = forms.text;
  const std::string blanks(39, ' ');
  text.Color(7, 1);
  text.Locate(11, 21);
  text.Write(blanks);
  text.Locate(12, 21);
  text.Write("   Dorvi is initializing data files.   ");
  text.Locate(13, 21);
  text.Write(blanks);

  const std::string& path = run.handOver.dataPath;
  // The eleven files change as one set: a kill or a full disk on the way leaves them all as they
  // were. Each is a copy of the file as it stands with its records written over in one write
  // (records past the last number stay as they are).
  dos::FileSet set(dos, path, "Initialize Data Files");
  auto write = [&](const common::DataFile& file, const std::string& records) {
    const int number = dos.Open(set.Edit(file.name), static_cast<int>(records.size()));
    try {
      dos.Put(number, 1, records);
    } catch (...) {
      dos.Close(number);
      throw;
    }
    dos.Close(number);
  };

  // The buffers take their initial values once; each record then gets its own key.
  run.employee = common::EmployeeRecord::Initial(1);
  run.allowance = common::AllowanceRecord::Initial(1);
  run.accum = common::AccumRecord::Initial(1);
  run.pay = common::PayRecord::Initial(1);
  run.employeeMtd = common::TotalsRecord::Initial(1);
  run.employeeYtd = common::TotalsRecord::Initial(1);
  run.employerMtd = common::TotalsRecord::InitialEmployer();
  run.employerYtd = common::TotalsRecord::InitialEmployer();
  run.termPay = common::TermPayRecord::Initial(1);
  run.award = common::AwardRecord::Initial(1);
  run.taxScale = common::TaxScaleRecord::Initial(1);

  std::string eefile, allowdat, paypdata, termpay, eecumdat, eemtddat, eeytddat, awards, taxfile;
  for (int n = 1; n <= common::LastEmployeeNumber; ++n) {
    const std::string key = common::RecordKey(n);
    run.employee.key = key;
    run.allowance.key = key;
    run.pay.key = key;
    run.termPay.key = key;
    run.accum.key = key;
    run.employeeMtd.key = key;
    run.employeeYtd.key = key;
    eefile += run.employee.Encode();
    allowdat += run.allowance.Encode();
    paypdata += run.pay.Encode();
    termpay += run.termPay.Encode();
    eecumdat += run.accum.Encode();
    eemtddat += run.employeeMtd.Encode();
    eeytddat += run.employeeYtd.Encode();
  }
  for (int n = 1; n <= common::LastAwardNumber; ++n) {
    run.award.key = common::RecordKey(n);
    awards += run.award.Encode();
  }
  for (int n = 1; n <= common::LastTaxScaleNumber; ++n) {
    run.taxScale.key = common::RecordKey(n);
    taxfile += run.taxScale.Encode();
  }
  write(common::kEmployeeFile, eefile);
  write(common::kAllowanceFile, allowdat);
  write(common::kPayFile, paypdata);
  write(common::kTermPayFile, termpay);
  write(common::kAccumFile, eecumdat);
  write(common::kAwardFile, awards);
  write(common::kEmployeeMtdFile, eemtddat);
  write(common::kEmployeeYtdFile, eeytddat);
  write(common::kTaxScaleFile, taxfile);
  write(common::kEmployerMtdFile, run.employerMtd.Encode());
  write(common::kEmployerYtdFile, run.employerYtd.Encode());
  set.Commit();

  forms.screen.MousePointer = keptPointer;
}

}  // namespace init
