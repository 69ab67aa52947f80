/*
 * Plays seeded random events on a program, checks it after each one, and cuts a failing run down
 * to a shorter list of events. randomPlay draws the events, Run::apply carries them out through
 * the headless facility, and check judges the result. An event holds every random number that
 * playing it needs, prompt answers included, so replay can repeat a list without the generator.
 * When the program ends without a failure, a fresh Run takes over and the recorded list starts
 * again, so a repro always begins at a program start.
 */
#include "shell/testing/random_play.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "shell/testing/headless.h"

namespace shell::testing {

namespace {

// SplitMix64: small, fast and the same on every platform.
struct Rng {
  // The whole state is this one number, so equal seeds give equal sequences.
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint32_t below(std::uint32_t n) {
    // Zero gives 0 without a draw and avoids a division by zero; otherwise the result is 0 to n -
    // 1.
    return n == 0 ? 0 : static_cast<std::uint32_t>(next() % n);
  }
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and never
  // rounds up to 1.
  float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24); }
};

// Noon, in seconds since midnight.
constexpr float kClockBase = 43200.0f;

// The characters a player types: letters, digits, control codes, Enter,
// Escape, Tab, Backspace and a few marks a number field may see.
const std::vector<std::int16_t>& typedCharacters() {
  static const std::vector<std::int16_t> all = [] {
    std::vector<std::int16_t> v;
    for (char c = 'a'; c <= 'z'; ++c) v.push_back(c);
    for (char c = 'A'; c <= 'Z'; ++c) v.push_back(c);
    for (char c = '0'; c <= '9'; ++c) v.push_back(c);
    for (std::int16_t c = 1; c <= 26; ++c) v.push_back(c);
    // 13, 9 and 8 are already among the codes 1 to 26, so they come twice as often as the rest of
    // the 96 entries. Changing the order or length changes what a given seed types.
    for (std::int16_t c : {13, 27, 9, 8, 32, 46, 45, 44}) v.push_back(c);
    return v;
  }();
  return all;
}

const char kTypedText[] = "0123456789.-,abcXYZ ";

// A headless facility whose prompts the random player answers.
class PlayUi final : public Headless {
 public:
  std::uint64_t answers = 0;
  std::vector<std::string> shown;   // prompts of the current event
  std::vector<std::string> titles;  // their titles

  // Replaces the scripted version altogether: no step is needed and prompts() stays empty, so
  // `shown` and `titles` hold the record.
  int messageBox(const std::string& text, int style, const std::string& title) override {
    shown.push_back(title + ": " + text);
    titles.push_back(title);
    // Seeded from the event and the prompt's place in it, counted from 1. A replay gives the same
    // answers, and a second prompt in one event draws its own.
    Rng rng{answers + 0x51ed2701ULL * shown.size()};
    // Now and then time passes while the prompt is open.
    if (rng.below(3) == 0) advance(rng.below(600));
    // The time that passed may have run a tick that ended the program.
    if (ended()) return prompt::kAnswerOk;
    if ((style & 7) == prompt::kYesNo) {
      return rng.below(2) == 0 ? prompt::kAnswerYes : prompt::kAnswerNo;
    }
    return prompt::kAnswerOk;
  }
};

std::vector<Window*> shownWindows(const Program& p) {
  std::vector<Window*> out;
  for (Window* w : p.windows()) {
    if (w->realized() && w->visible()) out.push_back(w);
  }
  return out;
}

template <class Pred>
std::vector<Element*> elementsOf(const Window& w, Pred pred) {
  std::vector<Element*> out;
  for (Element* e : w.elements()) {
    if (pred(*e)) out.push_back(e);
  }
  return out;
}

// One program run: the facility, the program, and what it has done.
struct Run {
  // Must stay ahead of `program`, which is built on it and has to be destroyed first.
  PlayUi ui;
  Program program{ui};
  Invariants invariants;
  const PlayRules& rules;
  explicit Run(const PlayRules& r) : rules(r) {
    // Made anew for each run, so an invariant that remembers earlier events does not carry them
    // into the next program.
    if (rules.invariants) invariants = rules.invariants();
    // Set before the start, so that start-up code reads the same time in every run.
    ui.setClock(kClockBase);
    rules.start(program);
  }

  // Whether the player leaves `name` alone this time.
  bool spare(const std::string& name, const PlayEvent& e) const {
    if (std::find(rules.rare.begin(), rules.rare.end(), name) == rules.rare.end()) return false;
    // Spares a rare name nine times in ten. The choice comes from the event's own bits, not from a
    // new draw, so a replay makes it again, and it is the same for every rare name within one
    // event.
    return (e.answers >> 33) % 10 != 0;
  }

  // Does what the event says, where the player could; never fails.
  void apply(const PlayEvent& e) {
    // From here on the records hold this event's prompts only, which check and the title counts
    // rely on.
    ui.answers = e.answers;
    ui.shown.clear();
    ui.titles.clear();
    // The program's clock follows virtual time: at 90000 ms it reads 43290. It is set once per
    // event and stands still while the event runs.
    ui.setClock(kClockBase + static_cast<float>(ui.now()) / 1000.0f);
    if (e.kind == PlayEvent::Kind::Wait) {
      ui.advance(e.ms);
      return;
    }
    const auto windows = shownWindows(program);
    // With no window to act on, the event becomes a wait, so a timer still gets the chance to show
    // one.
    if (windows.empty()) {
      ui.advance(e.ms);
      return;
    }
    // The raw number is reduced only now, when the count is known: 7 with three windows picks
    // index 1. It stays valid when shortening removes earlier events and the count differs.
    Window& w = *windows[e.window % windows.size()];
    const float x = e.x * w.scaleWidth();
    const float y = e.y * w.scaleHeight();
    switch (e.kind) {
      case PlayEvent::Kind::Click: {
        // Covered elements stay in the list; click refuses them by its hit test.
        const auto list = elementsOf(w, [](const Element& el) {
          return el.kind() != Kind::Timer && el.kind() != Kind::Menu && el.shownInWindow() &&
                 el.enabledInWindow();
        });
        if (list.empty()) break;
        Element& target = *list[e.item % list.size()];
        if (!spare(target.name(), e)) ui.click(target);
        break;
      }
      case PlayEvent::Kind::Press: {
        // A press and a release over one element click it: the elements
        // that leave are pressed as rarely as they are clicked.
        const Element* under = w.hitTest(x, y);
        // A press over the bare window has no name to spare and always goes ahead.
        if (!under || !spare(under->name(), e)) ui.pressAt(w, x, y, e.button);
        break;
      }
      case PlayEvent::Kind::Move:
        // No button is named here, but the facility adds those still held, so a move after a press
        // is a drag.
        ui.moveTo(w, x, y, 0);
        break;
      case PlayEvent::Kind::Release:
        ui.releaseAt(w, x, y, e.button);
        break;
      case PlayEvent::Kind::Key: {
        const auto& chars = typedCharacters();
        ui.keyPress(w, chars[e.item % chars.size()]);
        break;
      }
      case PlayEvent::Kind::Type: {
        Element* f = w.focused();
        if (f && f->kind() == Kind::TextBox) {
          std::string text;
          std::uint32_t v = e.item;
          // One to three characters, seven places apart in kTypedText. With v = 5 there are three,
          // at 1, 8 and 15, which types "18c". The size less one leaves out the closing null.
          for (int i = 0; i < 1 + static_cast<int>(v % 3); ++i) {
            text +=
                kTypedText[(v / 3 + static_cast<std::uint32_t>(i) * 7) % (sizeof kTypedText - 1)];
          }
          ui.type(static_cast<TextBox&>(*f), text);
        }
        break;
      }
      case PlayEvent::Kind::Enter:
        ui.enter(w);
        break;
      case PlayEvent::Kind::Menu: {
        const auto list = elementsOf(w, [](const Element& el) {
          // Items without a parent are left out: those at the top of the menu bar only open.
          return el.kind() == Kind::Menu && static_cast<const Menu&>(el).parentMenu();
        });
        if (list.empty()) break;
        auto& item = static_cast<Menu&>(*list[e.item % list.size()]);
        if (!spare(item.name(), e)) ui.chooseMenu(item);
        break;
      }
      case PlayEvent::Kind::Shortcut: {
        // Every shortcut of the window's menus, hidden ones included, and F1.
        std::vector<std::string> keys{"F1"};
        for (Element* el : w.elements()) {
          if (el->kind() != Kind::Menu) continue;
          const std::string& sc = static_cast<const Menu&>(*el).shortcut();
          if (!sc.empty()) keys.push_back(sc);
        }
        const std::string& sc = keys[e.item % keys.size()];
        bool leaves = false;
        // Several items may share the keys, and one spared name among them is enough to hold the
        // shortcut back.
        for (Element* el : w.elements()) {
          if (el->kind() == Kind::Menu && static_cast<const Menu&>(*el).shortcut() == sc) {
            leaves = leaves || spare(el->name(), e);
          }
        }
        if (!leaves) ui.shortcut(w, sc);
        break;
      }
      case PlayEvent::Kind::CloseBox:
        if ((e.answers >> 33) % 10 == 0) ui.closeBox(w);
        break;
      case PlayEvent::Kind::Wait:
        break;
    }
  }
};

PlayEvent randomEvent(Rng& rng) {
  PlayEvent e;
  // How often each kind of event comes, out of 100.
  using K = PlayEvent::Kind;
  // The shares must add up to 100. The loop below takes them off the roll in turn: 30 less 28 for
  // Click leaves 2, which is under 8, so the event is a Press.
  static constexpr struct {
    K kind;
    std::uint32_t share;
  } kMix[] = {{K::Click, 28},   {K::Press, 8},    {K::Move, 8},  {K::Release, 8},
              {K::Key, 7},      {K::Type, 4},     {K::Enter, 4}, {K::Menu, 5},
              {K::Shortcut, 4}, {K::CloseBox, 2}, {K::Wait, 22}};
  std::uint32_t roll = rng.below(100);
  for (const auto& m : kMix) {
    e.kind = m.kind;
    if (roll < m.share) break;
    roll -= m.share;
  }
  // Every field is drawn whatever the kind, so each event takes the same number of draws and a new
  // use of a field does not shift later events.
  e.window = static_cast<std::uint32_t>(rng.next());
  e.item = static_cast<std::uint32_t>(rng.next());
  e.x = rng.unit();
  e.y = rng.unit();
  // Button 1 comes three times in five.
  static constexpr std::int16_t kButtons[] = {1, 1, 1, 2, 4};
  e.button = kButtons[rng.below(5)];
  e.ms = rng.below(2001);
  e.answers = rng.next();
  return e;
}

// What failed after the event, or nothing.
std::optional<std::string> check(const PlayRules& rules, Run& run, const PlayEvent& last,
                                 bool& ended) {
  const PlayView view{run.program, run.ui, last, run.ui.shown};
  // An ended program is judged by wayOut alone, and the invariants are not asked. Without a wayOut
  // rule any ending is accepted.
  if (run.ui.ended()) {
    ended = true;
    if (rules.wayOut && !rules.wayOut(view)) {
      std::string seen;
      for (const auto& s : run.ui.shown) seen += " [" + s + "]";
      return "the program ended with no way out it offers; prompts of the last event:" + seen;
    }
    // After the end no handler runs and nothing changes.
    const auto changes = run.ui.changes();
    const auto prompts = run.ui.shown.size();
    run.ui.advance(5000);
    if (run.ui.changes() != changes || run.ui.shown.size() != prompts) {
      return "a handler ran after the program ended";
    }
    return {};
  }
  for (const auto& [name, inv] : run.invariants) {
    std::string broken = inv(view);
    // An empty string means the invariant holds; the first broken one is reported.
    if (!broken.empty()) return name + ": " + broken;
  }
  return {};
}

// Plays the events on a fresh program; the first failure, if any.
std::optional<std::string> replay(const PlayRules& rules, const std::vector<PlayEvent>& events) {
  try {
    // Built inside the try, so an exception during the program's start counts as a failure too.
    Run run(rules);
    for (const PlayEvent& e : events) {
      run.apply(e);
      bool ended = false;
      if (auto f = check(rules, run, e, ended)) return f;
      // Events after a clean end have no program to act on and are ignored.
      if (ended) return {};
    }
  } catch (const std::exception& ex) {
    return std::string("exception: ") + ex.what();
  }
  return {};
}

// Removes chunks of events while the run still fails, within a budget of
// replays.
std::vector<PlayEvent> shorten(const PlayRules& rules, std::vector<PlayEvent> events) {
  // Counts replays, since each one starts a program. Any failure keeps the shorter list, so the
  // repro may fail with another message than the one first found.
  int budget = 400;
  std::size_t chunks = 2;
  while (events.size() > 1 && budget > 0) {
    // Rounded up, so that the chunks cover the whole list: 10 events in 4 chunks give sizes 3, 3,
    // 3 and 1.
    const std::size_t size = (events.size() + chunks - 1) / chunks;
    bool removed = false;
    for (std::size_t start = 0; start < events.size() && budget > 0; start += size) {
      std::vector<PlayEvent> shorter(events.begin(), events.begin() + static_cast<long>(start));
      const std::size_t end = std::min(events.size(), start + size);
      shorter.insert(shorter.end(), events.begin() + static_cast<long>(end), events.end());
      --budget;
      if (replay(rules, shorter)) {
        events = std::move(shorter);
        // One chunk is gone, so one fewer keeps the size about the same; below 2 the only chunk
        // would be the whole list.
        chunks = std::max<std::size_t>(chunks - 1, 2);
        removed = true;
        break;
      }
    }
    if (!removed) {
      // Single events were the smallest cut to try. Otherwise the next round doubles the number of
      // chunks for finer cuts.
      if (size == 1) break;
      chunks = std::min(events.size(), chunks * 2);
    }
  }
  return events;
}

}  // namespace

std::string describe(const PlayEvent& e) {
  // Indexed by the value of the kind, so the names must follow the order of PlayEvent::Kind.
  static const char* const kNames[] = {"click", "press", "move",     "release", "key", "type",
                                       "enter", "menu",  "shortcut", "close",   "wait"};
  std::ostringstream out;
  // The window and item are the raw numbers drawn, not the indexes that apply reduces them to.
  out << kNames[static_cast<int>(e.kind)] << " window " << e.window << " item " << e.item;
  switch (e.kind) {
    case PlayEvent::Kind::Press:
    case PlayEvent::Kind::Move:
    case PlayEvent::Kind::Release:
      out << " at " << e.x << "," << e.y << " button " << e.button;
      break;
    case PlayEvent::Kind::Wait:
      out << " " << e.ms << " ms";
      break;
    default:
      break;
  }
  return out.str();
}

PlayResult randomPlay(const PlayRules& rules, std::uint64_t seed, std::int64_t events) {
  PlayResult result;
  result.seed = seed;
  Rng rng{seed};
  auto run = std::make_unique<Run>(rules);
  result.runs = 1;
  std::vector<PlayEvent> thisRun;
  for (std::int64_t i = 0; i < events; ++i) {
    const PlayEvent e = randomEvent(rng);
    // Recorded before it is played, so the event that fails is part of the list to shorten.
    thisRun.push_back(e);
    ++result.events;
    std::optional<std::string> failure;
    bool ended = false;
    try {
      run->apply(e);
      failure = check(rules, *run, e, ended);
    } catch (const std::exception& ex) {
      failure = std::string("exception: ") + ex.what();
    }
    // Outside the try, so the prompts of an event that threw are counted as well.
    for (const std::string& t : run->ui.titles) ++result.promptTitles[t];
    if (failure) {
      result.failure = failure;
      result.repro = shorten(rules, thisRun);
      return result;
    }
    if (ended) {
      // The new run is built before the old one is destroyed, so for a moment two programs exist.
      run = std::make_unique<Run>(rules);
      ++result.runs;
      thisRun.clear();
    }
  }
  return result;
}

std::string report(const PlayResult& r) {
  std::ostringstream out;
  out << "seed " << r.seed << ", after " << r.events << " events in " << r.runs
      << " program runs: " << r.failure.value_or("no failure") << "\n";
  out << "prompts shown:";
  for (const auto& [title, n] : r.promptTitles) out << " \"" << title << "\" " << n;
  out << "\n";
  if (!r.repro.empty()) {
    out << "shortened to " << r.repro.size() << " events from a fresh start:\n";
    for (const auto& e : r.repro) out << "  " << describe(e) << "\n";
  }
  return out.str();
}

std::int64_t playEvents(std::int64_t fallback) {
  const char* v = std::getenv("TELLMOOR_PLAY_EVENTS");
  if (!v || !*v) return fallback;
  const std::string_view text(v);
  std::int64_t n = 0;
  // Digits only, with nothing before or after them.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // "12x" stops before the end, " 12" and "+5" do not parse, and a number too large for 64 bits
  // gives an error. "-5" does parse, which is why the sign is tested too.
  if (error != std::errc() || end != text.data() + text.size() || n <= 0) {
    throw std::invalid_argument("TELLMOOR_PLAY_EVENTS=\"" + std::string(text) +
                                "\" is not a number of events (a whole number above 0)");
  }
  return n;
}

}  // namespace shell::testing
