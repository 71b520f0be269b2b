#pragma once

// Holds the one instance of a manager: created on first use and never destroyed, so that nothing depends on the order
// in which the process winds down.
//
//   class ViewManager : Singleton<ViewManager> {
//    public:
//     static ViewManager* GetInstance() { return instance(); }
//    private:
//     friend Singleton;
//     ViewManager();
template <class Manager>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;

  static Manager* instance() {
    if (!ptrInstance) ptrInstance = new Manager;
    return ptrInstance;
  }

 private:
  static inline Manager* ptrInstance = nullptr;
};
