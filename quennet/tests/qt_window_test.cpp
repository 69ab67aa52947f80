// Quennet on real windows: the focus when the game window opens, a real
// click on the buttons' grid, the menu shortcuts as real keys, and the
// close box through the quit prompts to the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "quennet/board.h"
#include "quennet/quennet.h"
#include "shell/forms/program.h"
#include "shell/qt/qt_facility.h"
#include "shell/qt/tests/support.h"
#include "shell/windows/shell_windows.h"

namespace quennet {
namespace {

constexpr int kWaitMs = 5000;

using shell::qt::testing::PromptAnswerer;
using shell::qt::testing::ShownPrompt;

// Quennet started as its main() starts it, past the splash's hand-over.
class QuennetOnQt : public ::testing::Test {
 protected:
  void SetUp() override {
    game = shell::qt::testing::startUntilActive<Form1>(ui, program, quennet::start, kWaitMs);
    ASSERT_NE(game, nullptr) << "the game window never became active";
    frame = ui.frame(*game);
  }

  QWidget* widget(const shell::Element& e) const { return ui.widget(e); }

  // The board as the window draws it, row by row: "X", "O" or "." per
  // square ("#" for both marks), "/" between rows.
  std::string drawn() const {
    std::string out;
    for (int i = 0; i < 9; ++i) {
      const auto s = static_cast<shell::Index>(i);
      if (i > 0 && i % 3 == 0) out += '/';
      const bool o = widget(game->Image1[s])->isVisible();
      const bool x = widget(game->Image2[s])->isVisible();
      out += o && x ? '#' : o ? 'O' : x ? 'X' : '.';
    }
    return out;
  }

  // A left click on the player's button of a square, sent to the game
  // window at the button's centre.
  void clickSquare(int square) {
    QWidget* b = widget(game->Command1[static_cast<shell::Index>(square)]);
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {},
                      b->mapTo(frame, b->rect().center()));
  }

  static int count(const std::string& board, char mark) {
    return static_cast<int>(std::count(board.begin(), board.end(), mark));
  }

  // The facility goes after the program, as in main().
  shell::qt::QtFacility ui;
  shell::Program program{ui};
  Form1* game = nullptr;
  QWidget* frame = nullptr;
};

TEST_F(QuennetOnQt, OpensWithTheFocusOnTheFirstButtonAndAClickPlacesXThenO) {
  ASSERT_NE(program.find<shell::Form300>(), nullptr);
  EXPECT_FALSE(ui.frame(*program.find<shell::Form300>())->isVisible()) << "the splash hides";
  QWidget* first = widget(game->Command1[0]);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, kWaitMs));
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(drawn(), ".../.../...");

  QElapsedTimer clock;
  clock.start();
  clickSquare(5);
  EXPECT_EQ(drawn(), ".../..X/...") << "the X shows at once";
  EXPECT_FALSE(widget(game->Command1[5])->isEnabled());

  ASSERT_TRUE(QTest::qWaitFor([&] { return count(drawn(), 'O') == 1; }, kWaitMs))
      << "no O came: " << drawn();
  // The one-shot may come a little early on a coarse timer, never much.
  EXPECT_GE(clock.elapsed(), 90);
  const std::string board = drawn();
  EXPECT_EQ(count(board, 'X'), 1) << board;
  EXPECT_EQ(board[6], 'X') << board;  // square 5 in the second row
  for (int i = 0; i < 9; ++i) {
    const bool free = board[static_cast<std::size_t>(i + i / 3)] == '.';
    EXPECT_EQ(widget(game->Command1[static_cast<shell::Index>(i)])->isEnabled(), free) << i;
  }
  EXPECT_EQ(widget(game->cscr)->property("text").toString(), "0");
  EXPECT_EQ(widget(game->uscr)->property("text").toString(), "0");
}

TEST_F(QuennetOnQt, CtrlXAnsweredNoLetsTheGameGoOn) {
  clickSquare(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return count(drawn(), 'O') == 1; }, kWaitMs));
  const std::string before = drawn();
  {
    PromptAnswerer answers({QMessageBox::No});
    QTest::keyClick(frame, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(answers.shown().size(), 1u);
    const ShownPrompt& confirm = answers.shown()[0];
    EXPECT_EQ(confirm.title, "Really Quit?");
    EXPECT_EQ(confirm.text, "Are you sure you want to quit?");
    EXPECT_EQ(confirm.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(confirm.icon, QMessageBox::Question);
  }
  EXPECT_FALSE(ui.ended());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(drawn(), before);

  // Still playable: the next free square takes a click.
  const int next = before[1] == '.' ? 1 : 2;
  clickSquare(next);
  EXPECT_EQ(drawn()[static_cast<std::size_t>(next)], 'X') << drawn();
}

TEST_F(QuennetOnQt, CtrlAShowsTheAboutBoxAndTheGameStaysPlayable) {
  QTest::keyClick(frame, Qt::Key_A, Qt::ControlModifier);
  const shell::Form200* about = program.find<shell::Form200>();
  ASSERT_NE(about, nullptr);
  QWidget* box = ui.frame(*about);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, kWaitMs));
  EXPECT_TRUE(frame->isVisible());

  // The box is modeless: the game window behind it takes a click.
  clickSquare(4);
  EXPECT_EQ(drawn(), ".../.X./...");
  EXPECT_TRUE(QTest::qWaitFor([&] { return count(drawn(), 'O') == 1; }, kWaitMs));
}

TEST_F(QuennetOnQt, CloseBoxAsksAndYesEndsTheProgramAfterTheFinalScore) {
  const std::vector<QPointer<QWidget>> frames{ui.frame(*program.find<shell::Form300>()), frame};

  // The platform's close of the window, as its close box sends it.
  {
    PromptAnswerer answers({QMessageBox::No});
    frame->windowHandle()->close();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].title, "Really Quit?");
  }
  EXPECT_FALSE(ui.ended());
  EXPECT_TRUE(frame->isVisible()) << "No keeps the window";
  EXPECT_EQ(program.find<Form1>(), game);

  game->cscr.setCaption("1");
  game->uscr.setCaption("2");
  {
    PromptAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
    frame->close();
    ASSERT_EQ(answers.shown().size(), 2u);
    EXPECT_EQ(answers.shown()[0].title, "Really Quit?");
    const ShownPrompt& score = answers.shown()[1];
    EXPECT_EQ(score.title, "The Final Score");
    EXPECT_EQ(score.text, "The Final Score: O: 1   X: 2");
    EXPECT_EQ(score.buttons, QMessageBox::Ok);
    EXPECT_EQ(score.icon, QMessageBox::Warning);
  }
  ASSERT_TRUE(ui.ended());
  EXPECT_TRUE(program.ended());
  EXPECT_TRUE(program.windows().empty());
  // Every window goes, the hidden splash too.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f.isNull(); });
      },
      kWaitMs));
  EXPECT_EQ(ui.exec(), 0) << "the event loop does not run again";
}

}  // namespace
}  // namespace quennet
