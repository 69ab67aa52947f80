// Every element kind drawn by a peer of its own (shell/forms/kinds.h), and
// the peer that draws it. A new kind is one file under peers/ and one line
// here.
#include "shell/qt/peer.h"

namespace shell::qt {

using PeerMaker = std::unique_ptr<ElementPeer> (*)(Element&, PeerHost&);

// These stand outside the unnamed namespace because each maker is defined in its peer's own file;
// declared inside it, they would name other functions, local to this file, and the link would
// fail.
std::unique_ptr<ElementPeer> makeButtonPeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeCheckBoxPeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeImagePeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeLabelPeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeLinePeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makePictureBoxPeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeShapePeer(Element&, PeerHost&);
std::unique_ptr<ElementPeer> makeTextBoxPeer(Element&, PeerHost&);

namespace {

struct Registration {
  Kind kind;
  PeerMaker make;
};

constexpr Registration kPeers[] = {
    {Kind::Button, &makeButtonPeer}, {Kind::CheckBox, &makeCheckBoxPeer},
    {Kind::Image, &makeImagePeer},   {Kind::Label, &makeLabelPeer},
    {Kind::Line, &makeLinePeer},     {Kind::PictureBox, &makePictureBoxPeer},
    {Kind::Shape, &makeShapePeer},   {Kind::TextBox, &makeTextBoxPeer},
};

// Counts the rows of kPeers for each kind in kKindTraits, at compile time. A kind marked
// Drawn::ByPeer with no row gives 0 where 1 is wanted, and one listed twice gives 2; either stops
// the build at the assertion below.
constexpr bool oneMakerPerDrawnKind() {
  for (const KindTraits& k : kKindTraits) {
    int makers = 0;
    for (const Registration& r : kPeers) {
      if (r.kind == k.kind) ++makers;
    }
    if (makers != (k.drawn == Drawn::ByPeer ? 1 : 0)) return false;
  }
  return true;
}
static_assert(oneMakerPerDrawnKind(),
              "each kind drawn by a peer of its own has one maker here, and no other kind has one");

}  // namespace

// Gives the caller a new peer to own, or nullptr for a kind without a row in kPeers. The order of
// the rows does not matter, as no kind in kKindTraits has two.
std::unique_ptr<ElementPeer> makePeer(Element& e, PeerHost& host) {
  for (const Registration& r : kPeers) {
    if (r.kind == e.kind()) return r.make(e, host);
  }
  return nullptr;
}

}  // namespace shell::qt
