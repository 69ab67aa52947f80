// The key translation over every key and modifier combination, and over
// random texts as desktops may send them: one answer each, in range, and
// Ctrl with a letter always its control code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/qt/keys.h"

namespace shell::qt {
namespace {

// Calls keyPress and keyRelease directly, with no window or event, and checks rules that hold for
// whole ranges of input. The two builders list the modifier sets and key numbers, and expectSane
// tests one combination of key, modifiers and text. One test walks the full lists with a few fixed
// texts, another samples them with random texts, and the Ctrl test between them demands exact
// codes.
std::vector<Qt::KeyboardModifiers> everyModifierSet() {
  const Qt::KeyboardModifier bits[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                       Qt::MetaModifier, Qt::KeypadModifier};
  std::vector<Qt::KeyboardModifiers> out;
  // Five modifiers give 2^5 = 32 sets, one bit of the mask for each: mask 5, binary 00101, is
  // Shift with Alt.
  for (int mask = 0; mask < 32; ++mask) {
    Qt::KeyboardModifiers m;
    for (int b = 0; b < 5; ++b) {
      if (mask & (1 << b)) m |= bits[b];
    }
    out.push_back(m);
  }
  return out;
}

std::vector<int> everyKey() {
  std::vector<int> keys;
  for (int k = 0; k <= 0xff; ++k) keys.push_back(k);
  for (int k = 0x01000000; k <= 0x010000ff; ++k) keys.push_back(k);  // Escape, F-keys, arrows...
  for (int k = 0x01001100; k <= 0x0100117f; ++k) keys.push_back(k);  // input method keys
  keys.push_back(Qt::Key_unknown);
  return keys;
}

void expectSane(int key, Qt::KeyboardModifiers mods, const QString& text) {
  const KeyPress a = keyPress(key, mods, text);
  // Pure: the same key gives the same answer.
  ASSERT_EQ(a, keyPress(key, mods, text)) << key;
  if (a.kind == KeyPress::Kind::Character) {
    ASSERT_GE(a.code, 0) << "key " << key << " mods " << mods.toInt();
    ASSERT_LE(a.code, 255) << "key " << key << " mods " << mods.toInt();
  } else {
    ASSERT_EQ(a.code, 0) << "a key that types nothing has no code";
  }
  const std::int16_t released = keyRelease(key, mods);
  ASSERT_GE(released, 0);
  ASSERT_LE(released, 255);
}

TEST(KeyFuzz, EveryKeyAndModifierGivesOneAnswerInRange) {
  const auto mods = everyModifierSet();
  for (int key : everyKey()) {
    // Keys up to 0xff are numbered like their Latin-1 characters, so 65 gets the text "A"; key 0
    // and the special keys get none.
    const QString own = key > 0 && key <= 0xff ? QString(QChar(key)) : QString();
    for (const auto m : mods) {
      expectSane(key, m, QString());
      expectSane(key, m, own);
      expectSane(key, m, QStringLiteral("ab"));
    }
  }
}

TEST(KeyFuzz, CtrlWithALetterAlwaysTypesItsControlCode) {
  for (int letter = 0; letter < 26; ++letter) {
    const int key = Qt::Key_A + letter;
    for (const Qt::KeyboardModifiers extra :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      // The code must not depend on how the text is reported: for M, no text, "\r" and "m" all
      // have to give 13.
      for (const QString& text :
           {QString(), QString(QChar(letter + 1)), QString(QChar('a' + letter))}) {
        const KeyPress k = keyPress(key, Qt::ControlModifier | extra, text);
        EXPECT_EQ(k.kind, KeyPress::Kind::Character) << char('A' + letter);
        EXPECT_EQ(k.code, letter + 1) << char('A' + letter);
      }
    }
  }
}

TEST(KeyFuzz, RandomTextsNeverBreakIt) {
  // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
  std::uint64_t s = 99;
  auto next = [&s] {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift leaves 31 bits, so the casts to int below cannot turn negative.
    return static_cast<std::uint32_t>(s >> 33);
  };
  const auto mods = everyModifierSet();
  const auto keys = everyKey();
  for (int i = 0; i < 200'000; ++i) {
    QString text;
    const int n = static_cast<int>(next() % 4);
    for (int c = 0; c < n; ++c) {
      // Any UTF-16 unit, lone surrogates included.
      text += QChar(static_cast<char16_t>(next() & 0xffff));
    }
    // About one key in eight is an arbitrary number, to reach values outside the listed ranges.
    const int key = next() % 8 == 0 ? static_cast<int>(next()) : keys[next() % keys.size()];
    expectSane(key, mods[next() % mods.size()], text);
  }
}

}  // namespace
}  // namespace shell::qt
