#pragma once
#include <string>

namespace pelto {

// The desktop keys, by name: "escape", "space", "enter", "backspace", the
// digits "1".."9" and the letters of the cell block (KeyBlock). The window
// maps its keys to these names and the driver's `key` sends them.
//
// Escape puts a key-held card back, else closes the top popup, else opens
// the settings on the main menu and the game menu in a battle. In a battle
// with nothing over it: Space or Enter ends the round; with no card held a
// digit n picks up the n-th card of the hand; with a card held the block's
// keys (1234 / QWER / ASDF / ZXCV) play it on their cell and 5-9 pick up
// another; Backspace puts it back. Keys do nothing while a text field has
// the focus (they are typing).
class KeyInput {
 public:
  // True when the key did something.
  static bool Press(const std::string& key);
};

}  // namespace pelto
