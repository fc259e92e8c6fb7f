#pragma once
// A property of a form or control: read it like a value (lbl.Caption(), or where a value is
// expected), set it by assignment (lbl.Caption = "Date"). Setting a different value tells
// the owner, which redraws, raises Change or Click and keeps related state right.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace forms {

class PropertyOwner {
 public:
  virtual ~PropertyOwner() = default;
  // `which` is the address of the property that changed.
  virtual void PropertyChanged(const void* which) = 0;
};

template <class T>
class Property {
 public:
  explicit Property(PropertyOwner* owner, T initial = T{}) : owner_(owner), value_(std::move(initial)) {}
  Property(const Property&) = delete;

  // Assigning another property copies its value, never its owner.
  Property& operator=(const Property& other) { return Set(T(other.value_)); }
  Property& operator=(const T& v) { return Set(T(v)); }
  Property& operator=(T&& v) { return Set(std::move(v)); }
  template <class U>
    requires(std::is_same_v<T, std::string> && std::is_convertible_v<U, std::string_view> &&
             !std::is_same_v<std::decay_t<U>, std::string>)
  Property& operator=(const U& v) { return Set(std::string(std::string_view(v))); }

  const T& operator()() const { return value_; }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

  // Sets the value without telling the owner (the owner's own bookkeeping).
  void SetQuietly(T v) { value_ = std::move(v); }

  friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }
  friend bool operator==(const Property& a, const Property& b) { return a.value_ == b.value_; }

  // Text properties join like texts: lbl.Caption + "x", "Data = " + lbl.Caption.
  friend std::string operator+(const Property& a, std::string_view b)
    requires std::is_same_v<T, std::string>
  {
    std::string r = a.value_;
    r.append(b);
    return r;
  }
  friend std::string operator+(std::string_view a, const Property& b)
    requires std::is_same_v<T, std::string>
  {
    std::string r(a);
    r += b.value_;
    return r;
  }
  friend std::string operator+(const Property& a, const Property& b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ + b.value_;
  }
  friend std::string operator+(const Property& a, char b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ + b;
  }

 private:
  Property& Set(T v) {
    if (!(value_ == v)) {
      value_ = std::move(v);
      if (owner_ != nullptr) owner_->PropertyChanged(this);
    }
    return *this;
  }

  PropertyOwner* owner_;
  T value_;
};

}  // namespace forms
