#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that can be destroyed while others still point at it. The token dies with
// the object, so every Ref to it reads as empty from then on.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> liveToken() const { return token_; }
  bool isAlive() const { return token_ != nullptr; }

 protected:
  void expireReferences() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// A non-owning, liveness-checked reference: once its target is destroyed it compares empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) token_ = target->liveToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
