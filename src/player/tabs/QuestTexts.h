// The words for a quest, from the comma-separated fields that the server sends. An unknown kind gives no words.
#pragma once

#include <string>
#include <string_view>

namespace gh {

// "0,game,done,target" rounds of one game; "1,done,target" a total bet; "2,done,target" rounds of any game.
std::string QuestTaskText(std::string_view taskDetail);
// "kind,count", or for free games "3,game,count".
std::string QuestAwardText(std::string_view awardDetail);
// The picture of that award.
std::string QuestAwardSprite(std::string_view awardDetail);

}  // namespace gh
