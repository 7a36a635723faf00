/*
 * Reads the node tree of the running client and turns it into nodes, text and JSON. Walk is the
 * common path: the finders, the text readers and Tree filter or format the visible nodes it
 * visits. Layers goes through the tree on its own, because it must name the hidden nodes that Walk
 * passes over.
 */
#include "devtools/drive/Sight.h"

#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/SysManager.h"
#include "core/store/SysPlayerController.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/InputField.h"

namespace gh::Sight {
namespace {

// Looks at the node alone; hidden ancestors are left to the callers, which don't go below a node
// that fails this.
bool IsVisible(const Node& node) {
    return node.ActiveSelf() && node.alpha > 0;
}

// Visits a node before its children, which gives the results their tree order. The parent itself
// is neither tested nor visited, and its children stand at the given depth.
void Walk(const Node& parent, int depth, const std::function<void(Node&, int)>& visit) {
    for (const auto& node : parent.ChildList()) {
        if (!IsVisible(*node)) continue;
        visit(*node, depth);
        Walk(*node, depth + 1, visit);
    }
}

// A star counts at one end only, and the front is tried first: "*CloseButton" takes a name with
// that ending, and "*" alone takes every name, since each ends with the empty rest.
bool NameMatches(std::string_view name, std::string_view pattern) {
    if (pattern.starts_with('*')) return name.ends_with(pattern.substr(1));
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return name == pattern;
}

// Matches the last part against the node and the rest against its ancestors, one level each:
// "TopRight/Menu" is a node Menu whose parent is TopRight, however deep that lies. Without a
// slash, npos + 1 wraps to 0 and the whole pattern is the name.
bool PathMatches(const Node* node, std::string_view pattern) {
    const std::size_t slash = pattern.rfind('/');
    if (node == nullptr || !NameMatches(node->name, pattern.substr(slash + 1))) return false;
    return slash == std::string_view::npos || PathMatches(node->Parent(), pattern.substr(0, slash));
}

const std::string& OwnText(const Node& node) {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    const Text* text = node.Find<Text>();
    return text != nullptr && text->Enabled() ? text->GetText() : none;
}

}  // namespace

// The hall and the machine lobby show the player's credit as the server holds it; a seat shows it less the stakes
// not yet settled. In the first frames of a place its label is not up yet.
double ShownCredit() {
    if (const PlayProbe* game = Game()) return game->ShownCredit();
    const Node* label = Find("CreditText");
    std::string digits = label != nullptr ? TextOf(*label) : "";
    // Leaves digits and points, so "1,234.50" becomes "1234.50". If no number comes of it, the
    // stored credit answers below.
    std::erase_if(digits, [](char letter) { return letter != '.' && (letter < '0' || letter > '9'); });
    if (const auto shown = ParseDouble(digits)) return *shown / UserInterfaceInfo().計算幣分單位();
    return MainUser().InGameServer == Place::Seated ? MainUser().ArtCredit() : MainUser().CurCredit();
}

std::vector<Node*> FindAll(std::string_view name) {
    std::vector<Node*> found;
    Walk(Scenes::Root(), 0, [&](Node& node, int) {
        if (PathMatches(&node, name)) found.push_back(&node);
    });
    return found;
}

Node* Find(std::string_view name) {
    const auto found = FindAll(name);
    return found.empty() ? nullptr : found.front();
}

Node* FindTappable(std::string_view name) {
    for (Node* node : FindAll(name)) {
        if (Input::FindTapPoint(*node)) return node;
    }
    return nullptr;
}

std::string TextOf(const Node& node) {
    if (const auto* field = node.Find<InputField>()) return field->View().GetText();
    std::string text = OwnText(node);
    Walk(node, 0, [&](Node& below, int) {
        if (text.empty()) text = OwnText(below);
    });
    return text;
}

std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    Walk(Scenes::Root(), 0, [&](Node& node, int) {
        if (!OwnText(node).empty()) texts.push_back(OwnText(node));
    });
    return texts;
}

std::string Tree() {
    std::string lines;
    Walk(Scenes::Root(), 0, [&](Node& node, int depth) {
        const Rect box = Screen::ToWindowTransform().Bounds(Screen::RectOf(node));
        lines += fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", depth * 2, node.name, box.min.x, box.min.y,
                             box.Width(), box.Height());
        lines += OwnText(node).empty() ? "\n" : fmt::format(" \"{}\"\n", Replace(OwnText(node), "\n", "\\n"));
    });
    return lines;
}

std::string Layers() {
    const Node& scene = Scenes::Current();
    const auto path = [&scene](const Node& node) {
        std::string path = node.name;
        for (const Node* above = node.Parent(); above != nullptr && above != &scene; above = above->Parent()) {
            path = above->name + "/" + path;
        }
        return path;
    };
    std::string lines;
    const std::function<void(const Node&)> visit = [&](const Node& parent) {
        for (const auto& node : parent.ChildList()) {
            // The children of a hidden node are not looked at, so a hidden branch gives one line,
            // for its top node.
            if (!IsVisible(*node)) {
                lines += fmt::format("hidden {}\n", path(*node));
                continue;
            }
            const Color tint = node->color;
            // A coloured tint is left out even when translucent. Grey 0.4 at full alpha prints
            // "0.40 1.00", and white at half alpha "1.00 0.50".
            const bool grey = tint.r == tint.g && tint.g == tint.b;
            if (grey && (tint.r < 1 || tint.a < 1))
                lines += fmt::format("dimmed {} {:.2f} {:.2f}\n", path(*node), tint.r, tint.a);
            visit(*node);
        }
    };
    visit(scene);
    return lines;
}

PlayProbe* Game() {
    return Scenes::Current().FindInChildren<PlayProbe>();
}

std::string State(int errors, std::optional<double> balance) {
    // Rounded to six places, so that a sum such as 0.1 + 0.2 is written 0.3 and not
    // 0.30000000000000004.
    const auto money = [](double amount) { return RoundHalfAway(amount, 6); };
    const PlayProbe* game = Game();
    std::vector<std::string> tips;
    for (const ErrorMessage tip : Sys().ShowingTips()) tips.push_back(EnumName(tip));
    nlohmann::ordered_json state = {
        {"scene", Scenes::CurrentName()},
        {"place", MainUser().InGameServer},
        {"link", Sys().Maintenance},
        {"credit", money(MainUser().CurCredit())},
        {"shownCredit", money(ShownCredit())},
        {"serverWin", money(game ? game->ServerWin() : 0)},
        {"localWin", money(game ? game->LocalWin() : 0)},
        {"tips", tips},
        {"errors", errors},
    };
    // An unknown balance leaves the key out instead of writing a null.
    if (balance) state["balance"] = money(*balance);
    return state.dump();
}

}  // namespace gh::Sight
