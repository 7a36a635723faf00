// What a player can see of the running client. Nothing here changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayProbe.h"

namespace gh::Sight {

// The visible nodes with this name or end of a path. A "*" at the start or end of the name stands for anything.
std::vector<Node*> FindAll(std::string_view name);
// The first of those, or null.
Node* Find(std::string_view name);
// The first that a tap would reach, or null.
Node* FindTappable(std::string_view name);

// What the node's input field or text shows, or else the first visible text below it.
std::string TextOf(const Node& node);
// Every visible text, in tree order.
std::vector<std::string> AllTexts();
// A line per visible node, with its rectangle in window pixels and its text.
std::string Tree();

// The current scene's dimmed and hidden layers, a line each, in tree order, paths from the scene: "dimmed PATH GREY
// ALPHA" for a shown node whose own tint is a grey darker than white or less than opaque, and "hidden PATH" for a
// hidden node whose parent is shown. Nodes are named by path, as FindAll takes them.
std::string Layers();

// The open game, or null.
PlayProbe* Game();
// The credit that the open game, the machine lobby or the hall shows, in money.
double ShownCredit();
// One line of JSON. `errors` is how many were logged; `balance`, when known, is what the server holds.
std::string State(int errors, std::optional<double> balance = std::nullopt);

}  // namespace gh::Sight
