// The help window over the plain-text help file.

#include "platform/help/help.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/forms/forms.h"
#include "platform/forms/text_layout.h"

namespace help {

namespace {

constexpr std::uint8_t kLinkStart = 17;
constexpr std::uint8_t kLinkEnd = 16;
constexpr int kWindowWidth = 72;
constexpr int kWindowHeight = 21;
constexpr char kNoTopic[] = "There is no help on this topic.";

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = static_cast<char>(forms::UpperAscii(static_cast<unsigned char>(c)));
  return r;
}

std::string_view TrimmedRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string TrimRight(std::string_view s) { return std::string(TrimmedRight(s)); }

// The line that opens a topic: ".TOPIC:", the case ignored, blanks after it allowed.
bool IsTopicMark(std::string_view line) {
  constexpr std::string_view kMark = ".TOPIC:";
  line = TrimmedRight(line);
  if (line.size() != kMark.size()) return false;
  for (std::size_t i = 0; i < kMark.size(); ++i)
    if (forms::UpperAscii(static_cast<unsigned char>(line[i])) != kMark[i]) return false;
  return true;
}

// A line of a topic wrapped at blanks, but never at a blank inside a link: a link split over
// two lines could not be found again, so it could not be followed.
std::vector<std::string> WrapKeepingLinks(const std::string& line, int width) {
  // The blanks inside links stand in for a byte the line does not hold while it wraps.
  if (line.find(static_cast<char>(kLinkStart)) == std::string::npos) return forms::WrapText(line, width);
  auto usable = [&](int b) {
    return b != '\r' && b != '\n' && b != ' ' && b != kLinkStart && b != kLinkEnd &&
           line.find(static_cast<char>(b)) == std::string::npos;
  };
  int stand = 1;
  while (stand < 256 && !usable(stand)) ++stand;
  if (stand >= 256) return forms::WrapText(line, width);
  std::string kept = line;
  bool inLink = false;
  for (auto& c : kept) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b == kLinkStart) inLink = true;
    else if (b == kLinkEnd) inLink = false;
    else if (inLink && c == ' ') c = static_cast<char>(stand);
  }
  auto wrapped = forms::WrapText(kept, width);
  for (auto& l : wrapped)
    for (auto& c : l)
      if (static_cast<std::uint8_t>(c) == stand) c = ' ';
  return wrapped;
}

// The text of a topic, wrapped to the window, with the links found on each line.
class HelpView : public forms::Control {
 public:
  struct Link {
    int line;
    int start;   // column of the first character after the opening mark
    int length;  // characters of the link's text
    std::string target;
  };

  HelpView(forms::Container& c, std::string name) : Control(c, std::move(name), forms::ControlKind::Custom) {}

  void SetText(const std::vector<std::string>& text) {
    lines_.clear();
    links_.clear();
    for (const auto& raw : text) {
      auto wrapped = WrapKeepingLinks(raw, std::max(1, Width - 1));
      if (wrapped.empty()) wrapped.emplace_back();
      for (auto& l : wrapped) lines_.push_back(std::move(l));
    }
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
      const std::string& l = lines_[static_cast<std::size_t>(i)];
      std::size_t pos = 0;
      while ((pos = l.find(static_cast<char>(kLinkStart), pos)) != std::string::npos) {
        auto end = l.find(static_cast<char>(kLinkEnd), pos + 1);
        if (end == std::string::npos) break;
        links_.push_back({i, static_cast<int>(pos + 1), static_cast<int>(end - pos - 1), l.substr(pos + 1, end - pos - 1)});
        pos = end + 1;
      }
    }
    top_ = 0;
    current_ = links_.empty() ? -1 : 0;
    Redraw();
  }

  const Link* Current() const {
    return current_ >= 0 && current_ < static_cast<int>(links_.size()) ? &links_[static_cast<std::size_t>(current_)] : nullptr;
  }
  const std::vector<std::string>& Lines() const { return lines_; }

  void NextLink(bool forward) {
    if (links_.empty()) return;
    const int n = static_cast<int>(links_.size());
    current_ = current_ < 0 ? 0 : (current_ + (forward ? 1 : n - 1)) % n;
    const int line = links_[static_cast<std::size_t>(current_)].line;
    if (line < top_) top_ = line;
    if (line >= top_ + Height) top_ = line - Height + 1;
    Redraw();
  }

  bool CanTakeFocus() const override { return true; }

  bool HandleKey(const term::InputEvent& ev) override {
    const int last = std::max(0, static_cast<int>(lines_.size()) - Height);
    switch (ev.keyCode) {
      case term::key::Up: top_ = std::max(0, top_ - 1); break;
      case term::key::Down: top_ = std::min(last, top_ + 1); break;
      case term::key::PageUp: top_ = std::max(0, top_ - Height); break;
      case term::key::PageDown: top_ = std::min(last, top_ + Height); break;
      case term::key::Home: top_ = 0; break;
      case term::key::End: top_ = last; break;
      default: return false;
    }
    Redraw();
    return true;
  }

  void HandleMouse(const term::InputEvent& ev, int x, int y) override {
    if (ev.kind != term::InputEvent::Kind::MousePress) return;
    const int line = top_ + y;
    for (int i = 0; i < static_cast<int>(links_.size()); ++i) {
      const auto& l = links_[static_cast<std::size_t>(i)];
      if (l.line == line && x >= l.start - 1 && x <= l.start + l.length) {
        current_ = i;
        Redraw();
        if (ev.clicks >= 2 && follow) follow();
        return;
      }
    }
  }

  void Draw(forms::Canvas& canvas, int col, int row) const override {
    const int back = EffectiveBack();
    const int fore = EffectiveFore();
    canvas.Fill(col, row, Width, Height, ' ', fore, back);
    for (int r = 0; r < Height; ++r) {
      const int i = top_ + r;
      if (i >= static_cast<int>(lines_.size())) break;
      canvas.Text(col, row + r, lines_[static_cast<std::size_t>(i)], fore, back);
    }
    for (int k = 0; k < static_cast<int>(links_.size()); ++k) {
      const auto& l = links_[static_cast<std::size_t>(k)];
      if (l.line < top_ || l.line >= top_ + Height) continue;
      const bool lit = k == current_;
      for (int c = 0; c < l.length; ++c) {
        const auto ch = static_cast<std::uint8_t>(lines_[static_cast<std::size_t>(l.line)][static_cast<std::size_t>(l.start + c)]);
        canvas.Put(col + l.start + c, row + l.line - top_, ch, lit ? 15 : 1, lit ? 1 : back);
      }
    }
  }

  std::function<void()> follow;

 private:
  std::vector<std::string> lines_;
  std::vector<Link> links_;
  int top_ = 0;
  int current_ = -1;
};

class HelpWindow : public forms::Form {
 public:
  HelpWindow(forms::Engine& e, const Help& help) : Form(e, "HelpWindow"), help_(help) {
    Move(0, 0, kWindowWidth, kWindowHeight);
    BorderStyle = forms::kBorderDouble;
    MinButton = false;
    MaxButton = false;
    BackColor = 7;
    ForeColor = 0;
    view.Move(1, 0, InnerWidth() - 2, InnerHeight() - 2);
    keys.Move(1, InnerHeight() - 1, InnerWidth() - 2, 1);
    keys.Caption = "Esc Close   Tab Next link   Enter Go to link   Backspace Back";
    keys.ForeColor = 8;
    view.follow = [this] { Follow(); };
    forms::CentreForm(*this);
  }

  void ShowTopic(const Topic* topic, std::string_view asked) {
    if (topic != nullptr) {
      Caption = topic->name;
      view.SetText(topic->lines);
    } else {
      Caption = std::string(asked);
      view.SetText({kNoTopic});
    }
  }

  HelpView view{*this, "HelpView"};
  forms::Label keys{*this, "lblKeys"};

 protected:
  bool PreviewKey(const term::InputEvent& ev) override {
    if (ev.keyCode == term::key::Escape) {
      Hide();
      return true;
    }
    if (ev.keyCode == term::key::Tab) {
      view.NextLink((ev.shift & term::kShiftMask) == 0);
      return true;
    }
    if (ev.keyCode == term::key::Enter) {
      Follow();
      return true;
    }
    if (ev.keyCode == term::key::Backspace) {
      if (!history_.empty()) {
        std::string back = history_.back();
        history_.pop_back();
        ShowTopic(help_.Find(back), back);
      }
      return true;
    }
    return false;
  }

 private:
  void Follow() {
    const auto* link = view.Current();
    if (link == nullptr) return;
    const Topic* t = help_.Find(link->target);
    if (t == nullptr) {
      engine().backend().Beep();
      return;
    }
    history_.push_back(Caption());
    ShowTopic(t, link->target);
  }

  const Help& help_;
  std::vector<std::string> history_;
};

class SearchWindow : public forms::Form {
 public:
  SearchWindow(forms::Engine& e, const std::vector<Topic>& topics) : Form(e, "HelpSearch") {
    Move(0, 0, 44, 20);
    Caption = "Search";
    BorderStyle = forms::kBorderDouble;
    MinButton = false;
    MaxButton = false;
    BackColor = 7;
    ForeColor = 0;
    lblTopics.Move(1, 0, 30, 1);
    lblTopics.Caption = "Topics:";
    lstTopics.Move(1, 1, 40, 14);
    cmdShow.Move(8, 16, 10, 1);
    cmdShow.Caption = "&Show";
    cmdShow.Default = true;
    cmdCancel.Move(24, 16, 10, 1);
    cmdCancel.Caption = "Cancel";
    cmdCancel.Cancel = true;
    std::vector<std::string> names;
    for (const auto& t : topics) names.push_back(t.name);
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return UpperAscii(a) < UpperAscii(b);
    });
    for (const auto& n : names) lstTopics.AddItem(n);
    if (lstTopics.ListCount() > 0) lstTopics.ListIndex.SetQuietly(0);
    lstTopics.onDblClick = [this] { Pick(); };
    lstTopics.onKeyPress = [this](int& k) {
      if (k == 13) {
        k = 0;
        Pick();
      } else if (k == 27) {
        k = 0;
        Hide();
      }
    };
    cmdShow.onClick = [this] { Pick(); };
    cmdCancel.onClick = [this] { Hide(); };
    forms::CentreForm(*this);
  }

  forms::Label lblTopics{*this, "lblTopics"};
  forms::ListBox lstTopics{*this, "lstTopics"};
  forms::CommandButton cmdShow{*this, "cmdShow"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  std::string picked;

 private:
  void Pick() {
    picked = lstTopics.Text();
    Hide();
  }
};

}  // namespace

Help::Help(forms::Engine& engine, dos::Dos& dos) : engine_(&engine), dos_(&dos) {}

Help::~Help() = default;

void Help::Notify(std::string_view call, std::string_view argument) {
  if (observer_ != nullptr) observer_->HelpCalled(call, argument);
}

std::vector<Topic> Help::Parse(std::string_view fileText) {
  std::vector<Topic> topics;
  bool nameNext = false;
  std::size_t start = 0;
  while (start <= fileText.size()) {
    auto end = fileText.find('\n', start);
    if (end == std::string_view::npos) end = fileText.size();
    std::string_view line = fileText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (nameNext) {
      topics.back().name = TrimRight(line);
      nameNext = false;
    } else if (IsTopicMark(line)) {
      topics.emplace_back();
      nameNext = true;
    } else if (!topics.empty()) {
      topics.back().lines.emplace_back(line);
    }
    if (end == fileText.size()) break;
    start = end + 1;
  }
  for (auto& t : topics)
    while (!t.lines.empty() && TrimmedRight(t.lines.back()).empty()) t.lines.pop_back();
  return topics;
}

const Topic* Help::Find(std::string_view name) const {
  for (const auto& t : topics_)
    if (t.name == name) return &t;
  const std::string want = UpperAscii(TrimRight(name));
  for (const auto& t : topics_)
    if (UpperAscii(TrimRight(t.name)) == want) return &t;
  return nullptr;
}

void Help::HelpRegister(std::string_view name, bool& ok) {
  Notify("HelpRegister", name);
  ok = false;
  Forget();
  try {
    // Only where the file is: it is read when help is first asked for.
    std::filesystem::path path = dos_->HostPath(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0) {
      file_ = std::move(path);
      ok = true;
    }
  } catch (const dos::DosError&) {
    ok = false;
  }
  registered_ = ok;
}

void Help::Forget() {
  registered_ = false;
  loaded_ = false;
  file_.clear();
  topics_.clear();
}

bool Help::Load() {
  if (loaded_) return true;
  if (!registered_) return false;
  const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string text;
  char buffer[65536];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  if (got < 0) return false;
  topics_ = Parse(text);
  loaded_ = true;
  return true;
}

void Help::ShowWindow(const Topic* topic, std::string_view asked) {
  HelpWindow window(*engine_, *this);
  window.ShowTopic(topic, asked);
  showing_ = true;
  closeWindow_ = [&window] { window.Hide(); };
  struct Done {
    Help* h;
    ~Done() {
      h->showing_ = false;
      h->closeWindow_ = nullptr;
    }
  } done{this};
  window.Show(forms::kModal);
  window.Unload();
}

void Help::HelpShowTopic(std::string_view topic) {
  Notify("HelpShowTopic", topic);
  if (!Load()) {
    engine_->MsgBox("The help file could not be read.", forms::kOkOnly | forms::kExclamation, "Help");
    return;
  }
  ShowWindow(Find(topic), topic);
}

std::string Help::HelpSearch() {
  if (!Load()) {
    Notify("HelpSearch", "");
    engine_->MsgBox("The help file could not be read.", forms::kOkOnly | forms::kExclamation, "Help");
    return {};
  }
  std::string picked;
  {
    SearchWindow search(*engine_, topics_);
    search.Show(forms::kModal);
    picked = search.picked;
    search.Unload();
  }
  Notify("HelpSearch", picked);
  if (!picked.empty()) ShowWindow(Find(picked), picked);
  return picked;
}

void Help::HelpClose() {
  Notify("HelpClose", "");
  if (showing_ && closeWindow_) closeWindow_();
  Forget();
}

}  // namespace help
