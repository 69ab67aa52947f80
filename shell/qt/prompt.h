// The modal message box of Program::msgBox.
#pragma once

#include <QMessageBox>
#include <string>

namespace shell::qt {

// A box with OK only answers 1 however it is closed. A Yes and No box
// answers only through its buttons: Escape and its close box do nothing.
class Prompt final : public QMessageBox {
 public:
  Prompt(const std::string& text, int style, const std::string& title);
  // 1 (OK), 6 (Yes) or 7 (No), once exec() has returned.
  int answer() const;
  // The program has ended: closes the box at once, whatever its buttons.
  void finish();
  bool yesNo() const { return yesNo_; }
  // The box lost its window to another client and must open again.
  bool reopen() const { return reopen_; }
  void setReopen(bool r) { reopen_ = r; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool yesNo_ = false;
  bool finishing_ = false;
  bool reopen_ = false;
  QAbstractButton* yes_ = nullptr;
};

}  // namespace shell::qt
