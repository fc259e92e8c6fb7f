#pragma once
// Menus: the items of a form's menu bar and their drop-downs.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/controls.h"

namespace forms {

// ---- menus ----

// A menu on the form's menu bar (constructed on a Form) or an item of a menu (constructed
// on its parent item). Items stand in creation order; the caption "-" is a separator.
// An item with items of its own opens a cascaded submenu; opening a menu or submenu raises
// the Click of the item that owns it.
class MenuItem : public PropertyOwner {
 public:
  MenuItem(Form& form, std::string name);
  MenuItem(MenuItem& parent, std::string name);
  ~MenuItem() override;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Form& Parent() const { return *form_; }
  MenuItem* ParentItem() const { return parent_; }
  const std::vector<MenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return Caption() == "-"; }
  int AccessKey() const;

  Property<std::string> Caption{this};
  Property<bool> Enabled{this, true};
  Property<bool> Visible{this, true};
  Property<bool> Checked{this, false};
  Property<std::string> Tag{this};

  std::function<void()> onClick;
  void RaiseClick();

 protected:
  void PropertyChanged(const void* which) override;

 private:
  friend class ControlArrayBase;
  friend class Engine;
  std::string name_;
  Form* form_;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
};

using MenuArray = ControlArray<MenuItem, MenuItem>;

}  // namespace forms
