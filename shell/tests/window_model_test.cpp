// What a window and a picture know of themselves: closing from outside,
// the client size of a maximised window, and natural sizes and hot spots
// of pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/forms/port.h"
#include "shell/testing/session.h"

namespace shell {
namespace {

// A maximised window that logs its load, resize and close events as strings, so a test can compare
// the whole order of events at once.
class Sized : public Window {
 public:
  explicit Sized(Program& p) : Window(p, "Form1") {
    move(600, 600, 4800, 3600);
    setStartState(WindowState::Maximized);
    // The size is logged before show(), so the entry proves it was known by then. Showing here
    // also means that form<Sized>() alone gives the tests a visible window.
    onLoad = [this] {
      seen.push_back("load " + size());
      show();
    };
    onResize = [this] { seen.push_back("resize " + size()); };
    // The flag is left untouched, so a refused close in the tests cannot come from this handler.
    onQueryUnload = [this](bool&) { seen.push_back("close request"); };
  }
  std::string size() const {
    // The casts drop the decimals std::to_string prints for a floating value, which gives plain
    // text such as "25500x18000".
    return std::to_string(static_cast<int>(scaleWidth())) + "x" +
           std::to_string(static_cast<int>(scaleHeight()));
  }
  std::vector<std::string> seen;
};

TEST(MaximisedWindow, KnowsItsClientSizeBeforeItsLoadAndHearsOfEachChange) {
  testing::Headless ui;
  ui.setScreenClient(25500, 18000);
  Program program{ui};
  Sized& w = program.form<Sized>();
  Port(program).clientResized(w, 25500, 18000);  // as it shows: no change
  Port(program).clientResized(w, 19200, 14100);
  Port(program).clientResized(w, 19200, 14100);
  // Three reports leave one resize entry, because only the second brings a size the window did not
  // already have.
  EXPECT_EQ(w.seen, (std::vector<std::string>{"load 25500x18000", "resize 19200x14100"}));
  EXPECT_EQ(w.width(), 4800) << "the layout's own size stays";
  // A prompt open does not keep the window from hearing of its size.
  ui.answer(prompt::kAnswerOk, [&] { Port(program).clientResized(w, 18000, 12000); });
  program.msgBox("Wait");
  EXPECT_EQ(w.seen.back(), "resize 18000x12000");
}

TEST(CloseRequest, AWindowWithoutAControlBoxRefusesItAndStaysAsItWas) {
  testing::Headless ui;
  Program program{ui};
  Sized& w = program.form<Sized>();
  w.setControlBox(false);
  EXPECT_FALSE(Port(program).closeRequest(w));
  EXPECT_EQ(program.find<Sized>(), &w);
  EXPECT_TRUE(w.visible());
  // The one entry is the load: the refused request never got as far as onQueryUnload.
  EXPECT_EQ(w.seen.size(), 1u) << w.seen.back();
  // The program's own code still puts it away.
  w.hide();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(program.find<Sized>(), &w);
}

// Every SVG of the named folders, with the size its <svg> element gives.
struct Art {
  std::string resource;
  int width;
  int height;
};

// Takes each size from the file's own text, so the expected values do not depend on Picture. The
// \s before the attribute name keeps stroke-width from matching. A file that lacks either number
// is left out, and a width of "48.5" would count as 48.
std::vector<Art> artwork(const std::vector<std::string>& folders) {
  std::vector<Art> out;
  const std::regex w(R"re(<svg[^>]*\swidth="([0-9]+))re");
  const std::regex h(R"re(<svg[^>]*\sheight="([0-9]+))re");
  for (const std::string& folder : folders) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TELLMOOR_ASSETS_DIR) + "/" + folder)) {
      if (entry.path().extension() != ".svg") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The matches hold iterators into this string, so it must live until both std::stoi calls
      // are done.
      const std::string svg = text.str();
      std::smatch mw, mh;
      if (!std::regex_search(svg, mw, w) || !std::regex_search(svg, mh, h)) continue;
      out.push_back({":/" + folder + "/" + entry.path().filename().string(), std::stoi(mw[1]),
                     std::stoi(mh[1])});
    }
  }
  return out;
}

TEST(NaturalSize, IsTheSizeTheArtworkGives) {
  const std::vector<Art> all = artwork({"shell", "fixture"});
  // With an empty list the loop below would pass without checking a single picture.
  ASSERT_FALSE(all.empty());
  for (const Art& a : all) {
    const Picture p = Picture::load(a.resource);
    EXPECT_EQ(p.naturalWidth(), a.width) << a.resource;
    EXPECT_EQ(p.naturalHeight(), a.height) << a.resource;
    EXPECT_EQ(p.mirrored().naturalWidth(), a.width) << a.resource;
  }
  // A resource that has no known size falls back to 32 x 32.
  const Picture unknown = Picture::load(":/nowhere/none.svg");
  EXPECT_EQ(unknown.naturalWidth(), 32);
  EXPECT_EQ(unknown.naturalHeight(), 32);
}

TEST(HotSpot, IsTheMiddleUnlessSetAndFlipsWithTheMirroredPicture) {
  static const ArtworkSize wide[] = {{":/tests/wide.svg", 48, 24}};
  registerArtworkSizes(wide, 1);
  const Picture p = Picture::load(":/tests/wide.svg");
  EXPECT_EQ(p.naturalWidth(), 48);
  EXPECT_EQ(p.naturalHeight(), 24);
  EXPECT_EQ(p.hotSpotX(), 24);
  EXPECT_EQ(p.hotSpotY(), 12);
  const Picture aimed = p.withHotSpot(5, 3);
  EXPECT_EQ(aimed.hotSpotX(), 5);
  EXPECT_EQ(aimed.hotSpotY(), 3);
  const Picture flipped = aimed.mirrored();
  EXPECT_TRUE(flipped.isMirrored());
  EXPECT_EQ(flipped.hotSpotX(), 42);  // 48 - 1 - 5
  EXPECT_EQ(flipped.hotSpotY(), 3);
  // Flipping twice comes back to the start: 48 - 1 - 42 = 5.
  EXPECT_EQ(flipped.mirrored().hotSpotX(), 5);
  // A hot spot that was never set is not run through the flip, which would give 48 - 1 - 24 = 23.
  EXPECT_EQ(p.mirrored().hotSpotX(), 24) << "the middle stays the middle";
}

}  // namespace
}  // namespace shell
