/*
 * Splits one style number into buttons, icon and default button, then gives the click as a number
 * after the nested loop. yesNo_, fixed at construction, decides both the answer and whether Escape
 * and close events are swallowed; finishing_ lifts that refusal when the program ends.
 */
#include "shell/qt/prompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "shell/forms/program.h"
#include "shell/qt/widgets.h"

namespace shell::qt {

Prompt::Prompt(const std::string& text, int style, const std::string& title)
    : yesNo_((style & 7) == prompt::kYesNo) {
  setWindowTitle(title.empty() ? QCoreApplication::applicationName() : toText(title));
  setTextFormat(Qt::PlainText);
  setText(toText(text));
  setWindowModality(Qt::ApplicationModal);
  // These bits hold one value, not separate flags: 65 & 0x70 is 64, the Information icon.
  switch (style & 0x70) {
    case prompt::kStop:
      setIcon(QMessageBox::Critical);
      break;
    case prompt::kQuestion:
      setIcon(QMessageBox::Question);
      break;
    case prompt::kExclamation:
      setIcon(QMessageBox::Warning);
      break;
    case 64:
      setIcon(QMessageBox::Information);
      break;
    default:
      setIcon(QMessageBox::NoIcon);
      break;
  }
  if (yesNo_) {
    yes_ = addButton(QMessageBox::Yes);
    QPushButton* no = addButton(QMessageBox::No);
    setDefaultButton((style & prompt::kSecondDefault) ? no : static_cast<QPushButton*>(yes_));
  } else {
    QPushButton* ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
  }
}

int Prompt::answer() const {
  if (!yesNo_) return prompt::kAnswerOk;
  // With no button clicked, as after finish(), this gives No; messageBox does not use it once the
  // program has ended.
  return clickedButton() == yes_ ? prompt::kAnswerYes : prompt::kAnswerNo;
}

void Prompt::finish() {
  // Set before done(), so that closeEvent lets through a close event raised on the way.
  finishing_ = true;
  done(0);
}

void Prompt::keyPressEvent(QKeyEvent* e) {
  // QMessageBox would make No the escape button of a Yes and No box.
  if (yesNo_ && e->matches(QKeySequence::Cancel)) {
    e->accept();
    return;
  }
  QMessageBox::keyPressEvent(e);
}

void Prompt::closeEvent(QCloseEvent* e) {
  if (yesNo_ && !finishing_) {
    e->ignore();
    return;
  }
  QMessageBox::closeEvent(e);
}

void Prompt::showEvent(QShowEvent* e) {
  QMessageBox::showEvent(e);
  // Also runs when messageBox opens the box again.
  if (QPushButton* d = defaultButton()) d->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace shell::qt
