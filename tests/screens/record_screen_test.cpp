// The record-screen pattern on a small screen over a real eefile: three fields of the
// EmployeeRecord, the six buttons and the list, driven by keys on the headless terminal.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/control.h"
#include "screens/hand_over.h"
#include "common/records.h"
#include "common/text.h"
#include "screens/employee_list.h"
#include "screens/record_screen.h"
#include "platform/dos/dos.h"
#include "platform/forms/forms.h"
#include "platform/help/help.h"
#include "tests/kit/headless_system.h"

namespace screens {
namespace {

namespace fs = std::filesystem;
using E = common::EmployeeRecord;

// The pattern's buttons in a column at the right, the list beside them.
void PlacePatternControls(RecordScreen& screen) {
  int tab = 6;
  int top = 1;
  for (auto* button : {&screen.cmdSelect, &screen.cmdRecordChanges, &screen.cmdPrevious, &screen.cmdNext,
                       &screen.cmdPrint, &screen.cmdExitButton}) {
    if (!*button) continue;
    (*button)->Move(66, top, 10, 2);
    (*button)->TabIndex = tab++;
    top += 2;
  }
  if (screen.lstList) {
    screen.lstList->Move(36, 1, 27, 11);
    screen.lstList->TabIndex = tab++;
  }
}

// The test screen: first name, surname and hourly rate of eefile record n.
class TestScreen : public KeyedRecordScreen<E> {
 public:
  TestScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : KeyedRecordScreen(program, std::move(settings), common::kEmployeeFile, buffer) {
    Move(1, 3, 78, 20);
    BorderStyle = forms::kBorderSizable;
    Caption = "Test Edit";
    lblFirst.Move(0, 2, 11, 1);
    lblFirst.Caption = "First Name";
    lblFirst.TabIndex = 0;
    lblSurname.Move(0, 4, 11, 1);
    lblSurname.Caption = "Surname";
    lblSurname.TabIndex = 2;
    lblRate.Move(0, 6, 11, 1);
    lblRate.Caption = "Rate";
    lblRate.TabIndex = 4;
    AddFields({
        TextFieldBox<E>({0, 12, 2, 12, 1, "First Name"}, &E::firstName),
        TextFieldBox<E>({1, 12, 4, 22, 3, "Surname"}, &E::surname),
        AmountBox<E>({2, 12, 6, 12, 5, ""}, &E::hourlyRate, "###0.00##"),
    });
    CompareFields(&E::firstName, &E::surname, &E::hourlyRate);
    PlacePatternControls(*this);
  }
  forms::Label lblFirst{*this, "lblFirst"};
  forms::Label lblSurname{*this, "lblSurname"};
  forms::Label lblRate{*this, "lblRate"};
};

RecordScreenSettings TestSettings() {
  RecordScreenSettings s;
  s.formName = "TestFm";
  s.files = {common::kEmployeeFile};
  s.initialisationTest = std::string(common::kEmployeeFile.name);
  s.editTitle = "Edit Test Data";
  s.viewTitle = "Print Test Data";
  s.printerTitle = "Print Test Data";
  s.captionFileWord = "EEFILE";
  s.captionTail = "  Test Data @ ";
  return s;
}

E Employee(int n, std::string first, std::string surname, double rate) {
  E e = E::Initial(n);
  e.firstName = common::FieldText(first, 10);
  e.surname = common::FieldText(surname, 20);
  e.hourlyRate = common::Currency::From(rate);
  return e;
}

// What one run of the screen showed and left.
struct Outcome {
  bool handedBack = false;  // ReturnToMain started the main program
  std::int16_t viewOnlyAfter = 0;
  std::vector<term::LogEntry> boxes;
  std::vector<term::LogEntry> help;
  std::vector<std::string> snapshots;
};

struct RunOptions {
  bool viewMode = false;
  bool registerHelp = true;
  std::function<void(TestScreen&)> inspect;  // runs once the form is loaded
};

class RecordScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "dorvi-recscreen-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "drives" / "c" / "PAY");
    fs::create_directories(dir / "ports");
    std::ofstream(dir / "ports" / "lpt1").flush();
    std::ofstream help(dir / "DORVI32.HLP");
    help << ".TOPIC:\nFirst Name\nThe employee's first name.\n"
         << ".TOPIC:\nNext Command Button\nShows the next record.\n";
    std::vector<E> records;
    for (int n = 1; n <= 99; ++n) records.push_back(E::Initial(n));
    records[0] = Employee(1, "Alice", "Brown", 21.5);
    // A surname stored with leading blanks shows trimmed: the read-back changes the buffer.
    records[1] = Employee(2, "Bob", "  Jones", 18.25);
    records[6] = Employee(7, "John", "Citizen", 30);
    records[6].middleName = common::FieldText("Andrew", 10);
    records[98] = Employee(99, "Zed", "Last", 12);
    // Free numbers the list leaves out: the mark alone, blanks (the others hold the mark
    // and "Blank" of the initialisation).
    records[10].firstName = common::FieldText(std::string(1, common::EmptyRecordMark), 10);
    records[11].firstName = std::string(10, ' ');
    WriteEefile(records);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  fs::path Eefile() const { return dir / "drives" / "c" / "PAY" / "eefile"; }
  void WriteEefile(const std::vector<E>& records) {
    std::ofstream out(Eefile(), std::ios::binary | std::ios::trunc);
    for (const E& e : records) out << e.Encode();
  }
  std::string FileBytes(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  E Stored(int n) const {
    return E::Decode(FileBytes(Eefile()).substr(static_cast<std::size_t>((n - 1) * E::kLength), E::kLength));
  }
  std::string Printed() const { return FileBytes(dir / "ports" / "lpt1"); }

  // Loads the screen (as a start-up would), applies the mode, shows it modeless and runs
  // the keys until the screen hands back.
  Outcome Run(const std::string& keys, const RecordScreenSettings& settings, RunOptions options) {
    term::HeadlessSystem::Options o;
    o.programDir = dir;
    o.keys = keys;
    term::HeadlessSystem system(o);
    platform::System& sys = system.System();
    ProgramState state(sys);
    state.dataPath = "C:\\PAY\\";
    state.payrollDate = "15/03/1996";
    if (options.registerHelp) sys.help.HelpRegister("DORVI32.HLP", state.helpRegistered);
    E buffer;
    Outcome out;
    {
      forms::FormHandle<TestScreen> screen(
          sys.forms, [&] { return std::make_unique<TestScreen>(state, settings, buffer); });
      try {
        TestScreen& form = screen.Get();
        if (options.viewMode) {
          form.cmdRecordChanges->Visible = false;
          state.viewOnly = -1;
          for (int i : form.FieldBoxes.Indexes()) form.FieldBoxes[i].Enabled = false;
        }
        if (options.inspect) options.inspect(form);
        form.Show(forms::kModeless);
        sys.forms.Run();
      } catch (const dos::ChainRequest& chain) {
        out.handedBack = chain.program == "dorvi32.exe";
      }
    }
    out.viewOnlyAfter = state.viewOnly;
    out.boxes = system.MessageBoxes();
    for (const auto& h : system.HelpCalls())
      if (h.answer == "HelpShowTopic") out.help.push_back(h);
    out.snapshots = system.Snapshots();
    return out;
  }
  Outcome Run(const std::string& keys, RunOptions options = {}) { return Run(keys, TestSettings(), options); }

  // Loads and shows a screen of the type given with the keys until it hands back; what the
  // screen throws reaches the caller. Returns the snapshots.
  template <class Screen>
  std::vector<std::string> RunScreen(const std::string& keys, const RecordScreenSettings& settings = TestSettings()) {
    return RunScreenOutcome<Screen>(keys, settings).snapshots;
  }
  // As RunScreen, with the message boxes too.
  template <class Screen>
  Outcome RunScreenOutcome(const std::string& keys, const RecordScreenSettings& settings = TestSettings()) {
    term::HeadlessSystem::Options o;
    o.programDir = dir;
    o.keys = keys;
    term::HeadlessSystem system(o);
    ProgramState state(system.System());
    state.dataPath = "C:\\PAY\\";
    E buffer;
    Outcome out;
    {
      forms::FormHandle<Screen> screen(system.System().forms,
                                       [&] { return std::make_unique<Screen>(state, settings, buffer); });
      try {
        screen->Show();
        system.System().forms.Run();
      } catch (const dos::ChainRequest& chain) {
        out.handedBack = chain.program == "dorvi32.exe";
      }
    }
    out.boxes = system.MessageBoxes();
    out.snapshots = system.Snapshots();
    return out;
  }

  fs::path dir;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Keys that replace the text of FieldBoxes(index) (first name 0, surname 1, rate 2): the form
// stands at Left 1, Top 2, so the boxes begin in column 14 of rows 5, 7 and 9.
std::string Typed(int index, const std::string& text) {
  return "{CLICK " + std::to_string(5 + 2 * index) + ",14}{HOME}{S-END}" + text;
}
// A field reached with the mouse, for help.
std::string Focus(int index) { return "{CLICK " + std::to_string(5 + 2 * index) + ",14}"; }

// ---- showing and the caption ----

TEST_F(RecordScreenTest, ShowsRecordOneCentredWithTheCaptionOfTheTable) {
  const Outcome out = Run("{SNAP}{ALT-n}{SNAP}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  ASSERT_EQ(out.snapshots.size(), 2u);
  const std::string first = out.snapshots[0];
  // 78 x 20 on the 80 x 25 screen stands at Left 1, Top 2: the caption in row 2.
  const std::string row2 = first.substr(2 * 81, 80);
  EXPECT_TRUE(Contains(row2, "C:\\PAY\\EEFILE : Employee  1  Test Data @ 15/03/1996")) << row2;
  EXPECT_TRUE(Contains(first, "Alice"));
  EXPECT_TRUE(Contains(first, "21.50"));
  EXPECT_TRUE(Contains(out.snapshots[1], "C:\\PAY\\EEFILE : Employee  2  Test Data @ 15/03/1996"));
  EXPECT_TRUE(Contains(out.snapshots[1], "Jones"));
}

// ---- storing only what changed ----

TEST_F(RecordScreenTest, AnUntouchedRecordIsNeverWritten) {
  const std::string before = FileBytes(Eefile());
  // Record 2's surname is normalised by the read-back; the baseline is taken after it, so
  // Next, Previous, Record and Exit write nothing.
  const Outcome out = Run("{ALT-n}{ALT-n}{ALT-p}{ALT-r}{ALT-p}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(FileBytes(Eefile()), before);
  EXPECT_TRUE(out.boxes.empty());
}

TEST_F(RecordScreenTest, AChangeIsStoredUnderItsOwnNumberWhenTheScreenMovesOn) {
  const Outcome out = Run(Typed(1, "Green") + "{ALT-n}" + Typed(2, "19.125") + "{ALT-p}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(Stored(1).surname, common::FieldText("Green", 20));
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alice", 10));
  // Record 2 is written with its rate and, now that it changed, its normalised surname.
  EXPECT_EQ(Stored(2).hourlyRate, common::Currency::From(19.125));
  EXPECT_EQ(Stored(2).surname, common::FieldText("Jones", 20));
  // The key and the record end pass through as read.
  EXPECT_EQ(Stored(2).key, "02");
  EXPECT_EQ(Stored(2).crlf, "\r\n");
}

TEST_F(RecordScreenTest, ANegativeOrNonNumberAmountStoresZero) {
  Run(Typed(2, "-5") + "{ALT-n}{ALT-p}" + Typed(2, "abc") + "{ALT-e}");
  EXPECT_EQ(Stored(1).hourlyRate, common::Currency());
}

// ---- the first and the last number ----

TEST_F(RecordScreenTest, PreviousOnTheFirstNumberStoresThenSaysSoAndShowsItAgain) {
  const Outcome out = Run(Typed(0, "Alicia") + "{ALT-p}{ENTER}{SNAP}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alicia", 10));
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "This is the first employee.");
  EXPECT_EQ(out.boxes[0].title, "Edit Test Data");
  EXPECT_EQ(out.boxes[0].flags, forms::kOkOnly + forms::kExclamation);
  EXPECT_TRUE(Contains(out.snapshots[0], "Employee  1  Test Data"));
  EXPECT_TRUE(Contains(out.snapshots[0], "Alicia"));
}

TEST_F(RecordScreenTest, NextOnTheLastNumberStoresThenSaysSoAndReadsTheSameRecordAgain) {
  // The list's last line is employee 99.
  const Outcome out = Run("{ALT-s}{END}{ENTER}" + Typed(1, "Final") + "{ALT-n}{ENTER}{SNAP}{ALT-n}{ENTER}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(Stored(99).surname, common::FieldText("Final", 20));
  ASSERT_EQ(out.boxes.size(), 2u);
  for (const auto& box : out.boxes) {
    EXPECT_EQ(box.text, "This is the last employee.");
    EXPECT_EQ(box.title, "Edit Test Data");
  }
  EXPECT_TRUE(Contains(out.snapshots[0], "Employee  99  Test Data"));
  EXPECT_TRUE(Contains(out.snapshots[0], "Final"));
}

TEST_F(RecordScreenTest, TheMessagesAndTitlesAreTheScreens) {
  RecordScreenSettings s = TestSettings();
  s.lastNumber = 3;
  s.firstMessage = "This is the first award.";
  s.lastMessage = "This is the last award.";
  const Outcome out = Run("{ALT-p}{ENTER}{ALT-n}{ALT-n}{ALT-n}{ENTER}{ALT-e}", s, {});
  ASSERT_EQ(out.boxes.size(), 2u);
  EXPECT_EQ(out.boxes[0].text, "This is the first award.");
  EXPECT_EQ(out.boxes[1].text, "This is the last award.");
}

TEST_F(RecordScreenTest, StepsThroughFreeNumbers) {
  // Employee 11 is free: Next still shows it.
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += "{ALT-n}";
  const Outcome out = Run(keys + "{SNAP}{ALT-e}");
  EXPECT_TRUE(Contains(out.snapshots[0], "Employee  11  Test Data"));
}

// ---- the selection list ----

TEST_F(RecordScreenTest, TheListOffersTheUsedEmployeesAndAPickShowsOne) {
  const Outcome out = Run("{ALT-s}{SNAP}{DOWN}{DOWN}{DOWN}{ENTER}{SNAP}{ALT-e}");
  ASSERT_EQ(out.snapshots.size(), 2u);
  const std::string& list = out.snapshots[0];
  EXPECT_TRUE(Contains(list, "01.  A.  . Brown"));
  EXPECT_TRUE(Contains(list, "02.  B.  . "));
  EXPECT_TRUE(Contains(list, "07.  J. A. Citizen"));
  EXPECT_TRUE(Contains(list, "99.  Z.  . Last"));
  EXPECT_FALSE(Contains(list, "11."));
  EXPECT_FALSE(Contains(list, "12."));
  EXPECT_FALSE(Contains(list, "50."));
  EXPECT_TRUE(Contains(out.snapshots[1], "Employee  7  Test Data"));
  EXPECT_FALSE(Contains(out.snapshots[1], "02.  B."));  // the list is hidden again
}

TEST_F(RecordScreenTest, AnyCharacterKeyPicksAndNoLineGivesRecordOne) {
  // A letter picks the highlighted line as a double click does.
  Outcome out = Run("{ALT-n}{ALT-s}{DOWN}{DOWN}x{SNAP}{ALT-e}");
  EXPECT_TRUE(Contains(out.snapshots[0], "Employee  2  Test Data"));
  // A key with no line highlighted shows record 1.
  out = Run("{ALT-n}{ALT-n}{ALT-s}{SPACE}{SNAP}{ALT-e}");
  EXPECT_TRUE(Contains(out.snapshots[0], "Employee  1  Test Data"));
}

TEST_F(RecordScreenTest, AChangeFollowedBySelectAndAPickIsNotStored) {
  const std::string before = FileBytes(Eefile());
  const Outcome out = Run(Typed(0, "Changed") + "{ALT-s}{DOWN}{DOWN}{ENTER}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(FileBytes(Eefile()), before);
}

TEST_F(RecordScreenTest, ExitWhileTheListIsOpenStoresTheShownRecordUnderItsOwnNumber) {
  // The list reads all 99 records through its own buffer: record 1 and its baseline stay.
  const Outcome out = Run(Typed(0, "Alicia") + "{ALT-s}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alicia", 10));
  EXPECT_EQ(Stored(1).key, "01");
  EXPECT_EQ(Stored(99).firstName, common::FieldText("Zed", 10));
}

TEST_F(RecordScreenTest, TheListIsFilledOnceAndKept) {
  // Employee 1 renamed and recorded; the second Select still shows the first list.
  const Outcome out = Run("{ALT-s}{DOWN}{ENTER}" + Typed(0, "Xavier") + "{ALT-r}{ALT-s}{SNAP}{DOWN}{ENTER}{ALT-e}");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Xavier", 10));
  EXPECT_TRUE(Contains(out.snapshots[0], "01.  A.  . Brown"));
  EXPECT_FALSE(Contains(out.snapshots[0], "01.  X."));
}

TEST_F(RecordScreenTest, AScreenThatEmptiesItsListAtThePickBuildsItAgain) {
  RecordScreenSettings s = TestSettings();
  s.emptyListAtPick = true;
  const Outcome out = Run("{ALT-s}{DOWN}{ENTER}" + Typed(0, "Xavier") + "{ALT-r}{ALT-s}{SNAP}{DOWN}{ENTER}{ALT-e}", s, {});
  EXPECT_TRUE(Contains(out.snapshots[0], "01.  X.  . Brown"));
}

TEST_F(RecordScreenTest, TheOpenListDisablesSelectRecordPreviousAndNextOnly) {
  std::vector<bool> enabled;
  RunOptions options;
  TestScreen* seen = nullptr;
  options.inspect = [&](TestScreen& form) {
    seen = &form;
    form.lstList->onGotFocus = [&] {
      for (auto* b : {&form.cmdSelect, &form.cmdRecordChanges, &form.cmdPrevious, &form.cmdNext,
                      &form.cmdPrint, &form.cmdExitButton})
        enabled.push_back((*b)->Enabled());
    };
  };
  Run("{ALT-s}{ALT-e}", options);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true, true}));
}

// ---- printing ----

TEST_F(RecordScreenTest, PrintSendsTheFormImageWithoutTheFiveButtons) {
  std::vector<bool> visibleAfter;
  RunOptions options;
  options.inspect = [&](TestScreen& form) {
    form.cmdExitButton->onClick = [&form, &visibleAfter] {
      for (auto* b : {&form.cmdSelect, &form.cmdRecordChanges, &form.cmdPrevious, &form.cmdNext,
                      &form.cmdPrint, &form.cmdExitButton})
        visibleAfter.push_back((*b)->Visible());
      form.ExitScreen();
    };
  };
  const Outcome out = Run("{ALT-t}{ALT-e}", options);
  ASSERT_TRUE(out.handedBack);
  const std::string job = Printed();
  // 20 lines of 78 characters, each ending CR LF, then the page eject.
  ASSERT_EQ(job.size(), 20u * 80u + 1u);
  EXPECT_EQ(job.back(), '\f');
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + 80 <= job.size(); at += 80) {
    EXPECT_EQ(job.substr(at + 78, 2), "\r\n");
    lines.push_back(job.substr(at, 78));
  }
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0].front(), '+');
  EXPECT_EQ(lines[0].back(), '+');
  EXPECT_TRUE(Contains(lines[0], "C:\\PAY\\EEFILE : Employee  1  Test Data @ 15/03/1996"));
  EXPECT_EQ(lines[10].front(), '|');
  EXPECT_EQ(lines[19].front(), '+');
  EXPECT_TRUE(Contains(job, "Alice"));
  EXPECT_TRUE(Contains(job, "Record"));
  for (const char* hidden : {"Select", "Previous", "Next", "Prin", "Exit"}) EXPECT_FALSE(Contains(job, hidden)) << hidden;
  // The buttons are back afterwards.
  EXPECT_EQ(visibleAfter, (std::vector<bool>(6, true)));
  EXPECT_TRUE(out.boxes.empty());
}

TEST_F(RecordScreenTest, PrintWhileTheListIsOpenPrintsTheListAndKeepsTheButtonsDisabled) {
  std::vector<bool> enabledAfter;
  RunOptions options;
  options.inspect = [&](TestScreen& form) {
    form.cmdExitButton->onClick = [&form, &enabledAfter] {
      for (auto* b : {&form.cmdSelect, &form.cmdRecordChanges, &form.cmdPrevious, &form.cmdNext})
        enabledAfter.push_back((*b)->Enabled() && (*b)->Visible());
      form.ExitScreen();
    };
  };
  Run("{ALT-s}{ALT-t}{ALT-e}", options);
  EXPECT_TRUE(Contains(Printed(), "07.  J. A. Citizen"));
  EXPECT_EQ(enabledAfter, (std::vector<bool>(4, false)));
}

TEST_F(RecordScreenTest, AMissingPortAsksRetryOrCancelAndCancelBringsTheButtonsBack) {
  fs::remove(dir / "ports" / "lpt1");
  std::vector<bool> visibleAfter;
  RunOptions options;
  options.inspect = [&](TestScreen& form) {
    form.cmdExitButton->onClick = [&form, &visibleAfter] {
      for (auto* b : {&form.cmdSelect, &form.cmdPrevious, &form.cmdNext, &form.cmdPrint, &form.cmdExitButton})
        visibleAfter.push_back((*b)->Visible());
      form.ExitScreen();
    };
  };
  // Retry with the port still missing asks again; Cancel gives up.
  const Outcome out = Run("{ALT-t}r{ESC}{ALT-e}", options);
  ASSERT_TRUE(out.handedBack);
  ASSERT_EQ(out.boxes.size(), 2u);
  for (const auto& box : out.boxes) {
    EXPECT_EQ(box.text, "There is a problem with the printer.");
    EXPECT_EQ(box.title, "Print Test Data");
    EXPECT_EQ(box.flags, forms::kRetryCancel);
  }
  EXPECT_EQ(out.boxes[0].answer, "Retry");
  EXPECT_EQ(out.boxes[1].answer, "Cancel");
  EXPECT_EQ(visibleAfter, (std::vector<bool>(5, true)));
  EXPECT_FALSE(fs::exists(dir / "ports" / "lpt1"));
}

TEST_F(RecordScreenTest, RetryPrintsTheWholeImageOnceThePrinterWorks) {
  // A printer that rejects the first job (device fault) and takes the next.
  const fs::path port = dir / "ports" / "lpt1";
  {
    std::ofstream script(port, std::ios::trunc);
    script << "#!/bin/sh\n"
           << "if [ -e \"$0.failed\" ]; then cat >> \"$0.out\"; else cat > /dev/null; touch \"$0.failed\"; exit 1; fi\n";
  }
  fs::permissions(port, fs::perms::owner_all);
  const Outcome out = Run("{ALT-t}r{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "There is a problem with the printer.");
  EXPECT_EQ(out.boxes[0].answer, "Retry");
  const std::string job = FileBytes(dir / "ports" / "lpt1.out");
  EXPECT_EQ(job.size(), 20u * 80u + 1u);
  EXPECT_FALSE(Contains(job, "Exit"));
}

// ---- view mode ----

TEST_F(RecordScreenTest, ViewModeStoresNothingAndExitClearsIt) {
  const std::string before = FileBytes(Eefile());
  RunOptions options;
  options.viewMode = true;
  const Outcome out = Run("{ALT-p}{ENTER}{ALT-n}{ALT-s}{DOWN}{ENTER}{ALT-n}{ALT-e}", options);
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(FileBytes(Eefile()), before);
  EXPECT_EQ(out.viewOnlyAfter, 0);
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].title, "Print Test Data");
}

TEST_F(RecordScreenTest, ViewModeStoresNothingEvenWhenTheBufferDiffers) {
  const std::string before = FileBytes(Eefile());
  RunOptions options;
  options.viewMode = true;
  options.inspect = [](TestScreen& form) { form.FieldBoxes[0].Text = "Typed"; };
  Run("{ALT-n}{ALT-p}{ALT-e}", options);
  EXPECT_EQ(FileBytes(Eefile()), before);
}

// ---- the store rule of the pay and termination screens ----

TEST_F(RecordScreenTest, TheAlwaysRuleWritesAtEveryStore) {
  // Record 2's normalised surname reaches the file with the first move.
  RecordScreenSettings s = TestSettings();
  s.store = StoreRule::kAlways;
  Run("{ALT-n}{ALT-n}{ALT-e}", s, {});
  EXPECT_EQ(Stored(2).surname, common::FieldText("Jones", 20));
}

TEST_F(RecordScreenTest, TheValidityRuleStoresOnlyValidInput) {
  struct ValidOnly : TestScreen {
    using TestScreen::TestScreen;
    bool InputIsValid() override { return record.hourlyRate > common::Currency(); }
  };
  // Run a screen whose input counts only with a rate above 0.
  term::HeadlessSystem::Options o;
  o.programDir = dir;
  o.keys = Typed(0, "Nobody") + Typed(2, "0") + "{ALT-n}" + Typed(0, "Robert") + "{ALT-p}{ALT-e}";
  term::HeadlessSystem system(o);
  ProgramState state(system.System());
  state.dataPath = "C:\\PAY\\";
  E buffer;
  {
    forms::FormHandle<ValidOnly> screen(system.System().forms,
                                        [&] { return std::make_unique<ValidOnly>(state, TestSettings(), buffer); });
    try {
      screen->Show();
      system.System().forms.Run();
    } catch (const dos::ChainRequest&) {
    }
  }
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alice", 10));
  EXPECT_EQ(Stored(2).firstName, common::FieldText("Robert", 10));
}

// ---- what makes a store: the fields the screen names ----

// A check box that FormToRecord writes into the status, which the screen names.
class StatusScreen : public TestScreen {
 public:
  StatusScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : TestScreen(program, std::move(settings), buffer) {
    chkDeactivated.Caption = "Deactivated";
    chkDeactivated.Move(40, 8, 15, 1);
    chkDeactivated.TabIndex = 20;
    CompareFields(&E::status);
  }
  forms::CheckBox chkDeactivated{*this, "chkDeactivated"};

 protected:
  void FillForm() override {
    TestScreen::FillForm();
    chkDeactivated.Value = record.status == "D" ? forms::kChecked : forms::kUnchecked;
  }
  void FormToRecord() override {
    TestScreen::FormToRecord();
    record.status = chkDeactivated.Value() == forms::kChecked ? "D" : "A";
  }
};

TEST_F(RecordScreenTest, ACheckBoxAloneIsAChangeOnceItsFieldIsNamed) {
  // The check box stands at Left 40, Top 8 of the form: row 11, column 42 of the screen.
  RunScreen<StatusScreen>("{CLICK 11,42}{ALT-n}{ALT-n}{ALT-e}");
  EXPECT_EQ(Stored(1).status, "D");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alice", 10));
  EXPECT_EQ(Stored(2).status, "A");
}

// A field that the read-back changes every time but that the screen does not name.
class UnnamedFieldScreen : public TestScreen {
 public:
  using TestScreen::TestScreen;

 protected:
  void FormToRecord() override {
    TestScreen::FormToRecord();
    record.telephone = common::FieldText(std::to_string(++readBacks_), 14);
  }

 private:
  int readBacks_ = 0;
};

TEST_F(RecordScreenTest, OnlyTheNamedFieldsMakeAStore) {
  const std::string before = FileBytes(Eefile());
  RunScreen<UnnamedFieldScreen>("{ALT-n}{ALT-p}{ALT-r}{ALT-e}");
  EXPECT_EQ(FileBytes(Eefile()), before);
  // With a named field changed the record is written whole, the other field with it.
  RunScreen<UnnamedFieldScreen>(Typed(0, "Alicia") + "{ALT-e}");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alicia", 10));
  EXPECT_EQ(common::TrimBlanks(Stored(1).telephone), "2");
}

// The first name only, with the read-back given.
class OneBoxScreen : public KeyedRecordScreen<E> {
 public:
  OneBoxScreen(ProgramState& program, RecordScreenSettings settings, E& buffer,
               std::function<void(E&, std::string&)> readBack, bool nameIt)
      : KeyedRecordScreen(program, std::move(settings), common::kEmployeeFile, buffer) {
    Move(1, 3, 78, 20);
    FieldRow<E> row;
    static_cast<BoxPlace&>(row) = BoxPlace{0, 12, 2, 12, 1, ""};
    row.show = [](const E& e) { return common::TrimBlanks(e.firstName); };
    row.readBack = std::move(readBack);
    AddFields({row});
    if (nameIt) CompareFields(&E::firstName);
    PlacePatternControls(*this);
  }
};

// The read-back upper-cases what was typed, as the date boxes rewrite theirs.
class UpperCaseScreen : public OneBoxScreen {
 public:
  UpperCaseScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : OneBoxScreen(program, std::move(settings), buffer, &UpperCaseBack, true) {}
  static void UpperCaseBack(E& e, std::string& text) {
    text = common::UpperCase(text);
    e.firstName = common::FieldText(text, 10);
  }
};

TEST_F(RecordScreenTest, TheBoxShowsWhatItsReadBackMadeOfTheText) {
  const std::vector<std::string> snaps = RunScreen<UpperCaseScreen>(Typed(0, "robin") + "{ALT-r}{SNAP}{ALT-e}");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("ROBIN", 10));
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_TRUE(Contains(snaps[0], "ROBIN")) << snaps[0];
}

class NoReadBackScreen : public OneBoxScreen {
 public:
  NoReadBackScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : OneBoxScreen(program, std::move(settings), buffer, {}, true) {}
};

class NamesNothingScreen : public OneBoxScreen {
 public:
  NamesNothingScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : OneBoxScreen(program, std::move(settings), buffer, &UpperCaseScreen::UpperCaseBack, false) {}
};

// A fault of the screen itself shows at its first load, never as a store silently lost.
TEST_F(RecordScreenTest, AScreenThatCouldNeverStoreIsRefusedAtLoad) {
  const std::string before = FileBytes(Eefile());
  try {
    RunScreen<NamesNothingScreen>("{ALT-e}");
    ADD_FAILURE() << "a screen that names no compared field was shown";
  } catch (const std::logic_error& e) {
    EXPECT_TRUE(Contains(e.what(), "TestFm")) << e.what();
  }
  try {
    RunScreen<NoReadBackScreen>("{ALT-e}");
    ADD_FAILURE() << "a box without a read-back was shown";
  } catch (const std::logic_error& e) {
    EXPECT_TRUE(Contains(e.what(), "FieldBoxes(0)")) << e.what();
  }
  EXPECT_EQ(FileBytes(Eefile()), before);
  // The screens that store always compare nothing.
  RecordScreenSettings always = TestSettings();
  always.store = StoreRule::kAlways;
  EXPECT_NO_THROW(RunScreen<NamesNothingScreen>("{ALT-e}", always));
}

// ---- the overflow rule ----

TEST_F(RecordScreenTest, ANumberTooLargeForItsFieldSaysOverflowAndTheFieldKeepsItsValue) {
  // The rate refused, the first name typed with it stored.
  const Outcome out = Run(Typed(2, "1E16") + Typed(0, "Alicia") + "{ALT-r}{SNAP}{ENTER}{SNAP}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "Overflow");
  EXPECT_EQ(out.boxes[0].title, "Edit Test Data");
  EXPECT_EQ(out.boxes[0].flags, forms::kOkOnly + forms::kExclamation);
  EXPECT_EQ(Stored(1).hourlyRate, common::Currency::From(21.5));
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alicia", 10));
  ASSERT_EQ(out.snapshots.size(), 2u);
  EXPECT_TRUE(Contains(out.snapshots[0], "Overflow"));
  EXPECT_TRUE(Contains(out.snapshots[1], "21.50"));
  EXPECT_FALSE(Contains(out.snapshots[1], "1E16"));
}

// Works out twice the rate at every display and shows it with three times the rate.
class DoublingScreen : public TestScreen {
 public:
  DoublingScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : TestScreen(program, std::move(settings), buffer) {
    lblTwice.Move(36, 14, 20, 1);
    lblThrice.Move(36, 15, 20, 1);
  }
  forms::Label lblTwice{*this, "lblTwice"};
  forms::Label lblThrice{*this, "lblThrice"};

 protected:
  void Calculate() override {
    twice_.reset();
    twice_ = record.hourlyRate + record.hourlyRate;
  }
  void FillForm() override {
    TestScreen::FillForm();
    lblTwice.Caption = twice_ ? "Twice " + common::FormatNumber(*twice_, "0.00") : std::string(" ");
    lblThrice.Caption = " ";
    ShowPart([this] {
      lblThrice.Caption =
          "Thrice " + common::FormatNumber(record.hourlyRate + record.hourlyRate + record.hourlyRate, "0.00");
    });
  }

 private:
  std::optional<common::Currency> twice_;
};

TEST_F(RecordScreenTest, ADisplayTooLargeToWorkOutSaysOverflowOnceOverTheFilledForm) {
  std::vector<E> records;
  for (int n = 1; n <= 99; ++n) records.push_back(E::Initial(n));
  records[0] = Employee(1, "Alice", "Brown", 18.25);
  records[1] = Employee(2, "Bob", "Jones", 0);
  records[1].hourlyRate = common::Currency::FromRaw(5'000'000'000'000'000'000);  // twice cannot be held
  WriteEefile(records);
  const Outcome out = RunScreenOutcome<DoublingScreen>("{SNAP}{ALT-n}{SNAP}{ENTER}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  // The calculation and one part of the display overflowed: one message.
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "Overflow");
  ASSERT_EQ(out.snapshots.size(), 2u);
  EXPECT_TRUE(Contains(out.snapshots[0], "Twice 36.50"));
  EXPECT_TRUE(Contains(out.snapshots[0], "Thrice 54.75"));
  // Employee 2 filled before the message; nothing of employee 1's figures is left.
  EXPECT_TRUE(Contains(out.snapshots[1], "Jones"));
  EXPECT_TRUE(Contains(out.snapshots[1], "Overflow"));
  EXPECT_FALSE(Contains(out.snapshots[1], "Twice"));
  EXPECT_FALSE(Contains(out.snapshots[1], "Thrice"));
}

// Record works out the middle name (which the form does not show) from the first name; a
// rate too large to double stops the calculation.
class RecordCalculatingScreen : public TestScreen {
 public:
  RecordCalculatingScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : TestScreen(program, std::move(settings), buffer) {
    CompareFields(&E::middleName);
  }

 protected:
  bool CalculateOnRecord() override {
    record.middleName = common::FieldText(common::UpperCase(common::TrimBlanks(record.firstName)), 10);
    static_cast<void>(record.hourlyRate + record.hourlyRate);
    return true;
  }
};

TEST_F(RecordScreenTest, RecordStoresCalculatesAndStoresAgain) {
  Outcome out = RunScreenOutcome<RecordCalculatingScreen>(Typed(0, "Robin") + "{ALT-r}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_TRUE(out.boxes.empty());
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Robin", 10));
  EXPECT_EQ(Stored(1).middleName, common::FieldText("ROBIN", 10));
  // Next stores without the calculation.
  out = RunScreenOutcome<RecordCalculatingScreen>(Typed(0, "Ann") + "{ALT-n}{ALT-e}");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Ann", 10));
  EXPECT_EQ(Stored(1).middleName, common::FieldText("ROBIN", 10));
  // A calculation too large to finish leaves the record as the first store wrote it.
  out = RunScreenOutcome<RecordCalculatingScreen>(Typed(2, "500000000000000") + Typed(0, "Eve") +
                                                  "{ALT-r}{ENTER}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "Overflow");
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Eve", 10));
  EXPECT_EQ(Stored(1).hourlyRate, common::Currency::FromInt(500000000000000));
  EXPECT_EQ(Stored(1).middleName, common::FieldText("ROBIN", 10));
}

// A Zero button: the rate cleared in the buffer, stored and shown.
class ZeroingScreen : public TestScreen {
 public:
  ZeroingScreen(ProgramState& program, RecordScreenSettings settings, E& buffer)
      : TestScreen(program, std::move(settings), buffer) {
    cmdZero.Caption = "&Zero";
    cmdZero.Move(66, 15, 10, 2);
    cmdZero.onClick = [this] {
      record.hourlyRate = common::Currency();
      StoreBufferAndShow();
    };
  }
  forms::CommandButton cmdZero{*this, "cmdZero"};
};

TEST_F(RecordScreenTest, AButtonThatSetsTheBufferStoresItWithoutReadingTheForm) {
  const Outcome out = RunScreenOutcome<ZeroingScreen>(Typed(0, "Typed") + "{ALT-z}{SNAP}{ALT-e}");
  ASSERT_TRUE(out.handedBack);
  EXPECT_EQ(Stored(1).hourlyRate, common::Currency());
  EXPECT_EQ(Stored(1).firstName, common::FieldText("Alice", 10));  // what was typed is not read
  ASSERT_EQ(out.snapshots.size(), 1u);
  EXPECT_TRUE(Contains(out.snapshots[0], "Alice"));
  EXPECT_FALSE(Contains(out.snapshots[0], "Typed"));
}

// ---- closing ----

TEST_F(RecordScreenTest, TheControlBoxStoresNothingAndHandsBack) {
  const std::string before = FileBytes(Eefile());
  // The control box stands at the left of the top border row (row 2, columns 1 to 3).
  const Outcome out = Run(Typed(0, "Changed") + "{CLICK 2,2}");
  EXPECT_TRUE(out.handedBack);
  EXPECT_EQ(FileBytes(Eefile()), before);
}

// ---- help and focus ----

TEST_F(RecordScreenTest, ShiftF1AloneOpensTheTopicOfTheControl) {
  const Outcome out = Run(Focus(0) + "{F1}{C-S-F1}{S-F1}{ESC}{ALT-n}{S-F1}{ESC}" + Focus(2) + "{S-F1}{ALT-e}");
  ASSERT_EQ(out.help.size(), 2u);
  EXPECT_EQ(out.help[0].text, "First Name");
  EXPECT_EQ(out.help[1].text, "Next Command Button");
}

TEST_F(RecordScreenTest, ShiftF1DoesNothingWithoutTheHelpFile) {
  RunOptions options;
  options.registerHelp = false;
  const Outcome out = Run(Focus(0) + "{S-F1}{ALT-n}{S-F1}{ALT-e}", options);
  EXPECT_TRUE(out.help.empty());
}

TEST_F(RecordScreenTest, AFieldGettingTheFocusSelectsItsWholeText) {
  int start = -1;
  int length = -1;
  RunOptions options;
  options.inspect = [&](TestScreen& form) {
    form.FieldBoxes[1].SelStart = 3;
    form.FieldBoxes[1].SelLength = 0;
    form.FieldBoxes[1].RaiseGotFocus();
    start = form.FieldBoxes[1].SelStart;
    length = form.FieldBoxes[1].SelLength;
  };
  Run("{ALT-e}", options);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 5);  // "Brown"
}

// ---- the initialisation test ----

TEST_F(RecordScreenTest, AnEmptyEefileIsRefusedWithTheMessageAndTheHandBack) {
  std::ofstream(Eefile(), std::ios::trunc).flush();
  bool shown = false;
  RunOptions options;
  options.inspect = [&](TestScreen&) { shown = true; };
  const Outcome out = Run("{ENTER}", options);
  EXPECT_TRUE(out.handedBack);
  EXPECT_FALSE(shown);
  ASSERT_EQ(out.boxes.size(), 1u);
  EXPECT_EQ(out.boxes[0].text, "Data file not Initialized.");
  EXPECT_EQ(out.boxes[0].title, "Initialization Check");
  EXPECT_EQ(out.boxes[0].flags, forms::kOkOnly + forms::kExclamation);
  EXPECT_EQ(fs::file_size(Eefile()), 0u);  // nothing written
  const std::string control = FileBytes(dir / "codata32.reg");
  EXPECT_EQ(common::ControlRecord::Decode(control).menuChoice, common::kHandedBack);
}

// ---- a one-record screen ----

class EmployerScreen : public KeyedRecordScreen<common::TotalsRecord> {
 public:
  EmployerScreen(ProgramState& program, common::TotalsRecord& buffer)
      : KeyedRecordScreen(program, MakeSettings(), common::kEmployerMtdFile, buffer) {
    Move(1, 3, 78, 19);
    cmdRecordChanges->Move(66, 1, 10, 2);
    cmdPrint->Move(66, 9, 10, 2);
    cmdExitButton->Move(66, 13, 10, 2);
    lblGross.Move(0, 2, 11, 1);
    lblGross.Caption = "Gross";
    AddFields({AmountBox<common::TotalsRecord>({0, 12, 2, 12, 1, "Gross Pay"}, &common::TotalsRecord::grossPay,
                                               "######0.00##")});
    CompareFields(&common::TotalsRecord::grossPay);
  }
  forms::Label lblGross{*this, "lblGross"};

 private:
  static RecordScreenSettings MakeSettings() {
    RecordScreenSettings s;
    s.formName = "EmpFm";
    s.oneRecord = true;
    s.files = {common::kEmployerFile, common::kEmployerMtdFile};
    s.printerTitle = "Print Employer MTD Totals";
    s.captionFileWord = "COMTDDAT";
    s.captionTail = " MTD Data @ ";
    return s;
  }
};

TEST_F(RecordScreenTest, AOneRecordScreenShowsRecordOneWithTheTradingName) {
  common::EmployerRecord employer;
  employer.tradingName = common::FieldText("  acme tools", 25);
  std::ofstream(dir / "drives" / "c" / "PAY" / "codata32", std::ios::binary) << employer.Encode();
  term::HeadlessSystem::Options o;
  o.programDir = dir;
  o.keys = "{SNAP}{CLICK 6,14}{HOME}{S-END}12.5{ALT-r}{ALT-t}{ALT-e}";
  term::HeadlessSystem system(o);
  ProgramState state(system.System());
  state.dataPath = "C:\\PAY\\";
  state.payrollDate = "15/03/1996";
  state.currentEmployee = 0;
  common::TotalsRecord buffer;
  bool oneRecordShape = false;
  {
    forms::FormHandle<EmployerScreen> screen(system.System().forms,
                                             [&] { return std::make_unique<EmployerScreen>(state, buffer); });
    try {
      EmployerScreen& form = screen.Get();
      oneRecordShape = !form.cmdSelect && !form.cmdPrevious && !form.cmdNext && !form.lstList;
      form.Show();
      system.System().forms.Run();
    } catch (const dos::ChainRequest&) {
    }
  }
  EXPECT_TRUE(oneRecordShape);
  // No initialisation test on an empty file; the caption carries the trading name.
  EXPECT_TRUE(Contains(system.Snapshots()[0], "C:\\PAY\\COMTDDAT : ACME TOOLS MTD Data @ 15/03/1996"));
  const std::string mtd = FileBytes(dir / "drives" / "c" / "PAY" / "comtddat");
  ASSERT_EQ(mtd.size(), 246u);
  EXPECT_EQ(common::TotalsRecord::Decode(mtd).grossPay, common::Currency::From(12.5));
  // Print hides only Print and Exit.
  const std::string job = Printed();
  EXPECT_TRUE(Contains(job, "Record"));
  EXPECT_FALSE(Contains(job, "Prin"));
  EXPECT_FALSE(Contains(job, "Exit"));
}

// ---- the list's own buffer ----

TEST(UsedEmployeeLines, ReadsEveryNumberAndLeavesOutTheFreeOnes) {
  std::string tmpl = (fs::temp_directory_path() / "dorvi-lines-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  fs::create_directories(dir / "drives" / "c");
  {
    std::ofstream out(dir / "drives" / "c" / "eefile", std::ios::binary);
    out << Employee(1, "Ann", "Able", 1).Encode() << E::Initial(2).Encode() << Employee(3, " ", "Blank", 1).Encode()
        << Employee(4, "  Dee", "Dent", 1).Encode();
    for (int n = 5; n <= 99; ++n) out << E::Initial(n).Encode();
  }
  dos::Dos dos({dir, {}});
  const int file = dos.Open("C:\\eefile", E::kLength);
  // 2 and 5 to 99 hold the initial mark, 3 a blank name; 4's name begins with blanks.
  EXPECT_EQ(UsedEmployeeLines(dos, file),
            (std::vector<std::string>{"01.  A.  . Able      ", "04.   .  . Dent      "}));
  dos.CloseAll();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace screens
