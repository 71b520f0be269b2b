#pragma once

#include "core/views/BasePopupView.h"
#include "engine/scene/Label.h"

// The game's one message box. Fill it with SetParams, where an empty text keeps the last one, then open it through
// the view manager.
class MessagePopupView : public BasePopupView {
 public:
  using Answer = std::function<void()>;

  static engine::Ref<MessagePopupView> create() { return createNode<MessagePopupView>(); }

  MessagePopupView() : BasePopupView(kViewMessagePopup, kMessageFrame) {}
  bool init() override;

  void SetParams(const std::string& title, const std::string& message, bool showClose);

  // With Yes and No. An answer runs after the popup has closed; the close button and the back key run neither.
  void SetParams(const std::string& title, const std::string& message, bool showClose, Answer onYes, Answer onNo);

  void PreparePopupClose() override;  // forgets texts and answers

  void menuCallClickYes(engine::Node* /*sender*/) { closeAndRun(onYes_); }
  void menuCallbackClickNo(engine::Node* /*sender*/) { closeAndRun(onNo_); }
  void OnClickYes() {}
  void OnClickNo() {}

 private:
  void addTexts();
  void addButtons();
  void closeAndRun(Answer answer);

  engine::Label* ptrTitle = nullptr;
  engine::Label* ptrMessage = nullptr;
  engine::Node* ptrYesNoMenu = nullptr;
  Answer onYes_;
  Answer onNo_;
};
