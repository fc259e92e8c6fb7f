#pragma once
// The help toolkit: a help window over the plain-text help file of the program directory.
// The file holds topics, each a line ".TOPIC:", a line with the topic's name, then its text;
// a link to another topic stands between the characters 17 and 16 in a text.
//
// The help window shows over the calling form and returns to it: arrows, Page Up/Down,
// Home and End scroll; Tab and Shift+Tab pick a link, Enter (or a double click) follows it,
// Backspace goes back to the topic before; Esc closes the window.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dos { class Dos; }
namespace forms { class Engine; }

namespace help {

struct Topic {
  std::string name;
  std::vector<std::string> lines;  // the text, one entry per line of the file
};

// Told of every call (the test harness logs them): "HelpRegister", "HelpShowTopic",
// "HelpSearch", "HelpClose", with the argument (file name, topic, topic picked or "").
class HelpObserver {
 public:
  virtual ~HelpObserver() = default;
  virtual void HelpCalled(std::string_view call, std::string_view argument) = 0;
};

class Help {
 public:
  Help(forms::Engine& engine, dos::Dos& dos);
  ~Help();
  Help(const Help&) = delete;
  Help& operator=(const Help&) = delete;

  // Finds the help file `name` of the program directory (the case of the name ignored) and
  // remembers where it is; ok is false when there is no such file or it cannot be read. The
  // file itself is read when help is first shown or searched, not at every program start.
  void HelpRegister(std::string_view name, bool& ok);
  bool Registered() const { return registered_; }
  // Shows the topic (the case of its name ignored when no topic has the exact name) in the
  // help window and returns when the window is closed.
  void HelpShowTopic(std::string_view topic);
  // The list of topics to pick from; the topic picked is shown. Returns the name picked ("" none).
  std::string HelpSearch();
  // Closes the help window, when one is open, and forgets the file.
  void HelpClose();

  // The topic of that name among those read (the file is read by the first HelpShowTopic or
  // HelpSearch).
  const Topic* Find(std::string_view name) const;
  // Parses a help file's text.
  static std::vector<Topic> Parse(std::string_view fileText);

  void SetObserver(HelpObserver* observer) { observer_ = observer; }

 private:
  void Notify(std::string_view call, std::string_view argument);
  void ShowWindow(const Topic* topic, std::string_view asked);
  void Forget();
  // Reads the registered file once; false when there is none or it cannot be read.
  bool Load();
  forms::Engine* engine_;
  dos::Dos* dos_;
  HelpObserver* observer_ = nullptr;
  std::filesystem::path file_;  // where the registered file is
  std::vector<Topic> topics_;
  bool registered_ = false;
  bool loaded_ = false;
  bool showing_ = false;
  std::function<void()> closeWindow_;
};

}  // namespace help
