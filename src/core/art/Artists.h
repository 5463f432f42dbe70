#pragma once

#include "platform/sprites/SpriteAtlas.h"

#include <string>
#include <string_view>
#include <vector>

// What fills each atlas of `GameArt`.
namespace qv::art {

void AddDeck(platform::SpriteAtlas& atlas);
void AddCardBacks(platform::SpriteAtlas& atlas);
void AddTables(platform::SpriteAtlas& atlas);
void AddSuits(platform::SpriteAtlas& atlas);
void AddLeagues(platform::SpriteAtlas& atlas);
void AddFlags(platform::SpriteAtlas& atlas);
// Whether a country flies another's flag, and what is wrong with the flags' designs (for the tests).
bool FliesAnothersFlag(std::string_view code);
std::vector<std::string> FlagDesignFaults();
void AddCurrency(platform::SpriteAtlas& atlas);
void AddScoreMarks(platform::SpriteAtlas& atlas);
void AddScoreDigits(platform::SpriteAtlas& atlas);
void AddAchievements(platform::SpriteAtlas& atlas);
void AddBoosters(platform::SpriteAtlas& atlas);
void AddCurrencyPacks(platform::SpriteAtlas& atlas);
void AddAvatarFrames(platform::SpriteAtlas& atlas);
void AddDeckPreviews(platform::SpriteAtlas& atlas);
void AddPictures(platform::SpriteAtlas& atlas);
// Into the pictures: the store's tiles, the cup that stands for a cup's picture, the presence dots.
void AddScreenPictures(platform::SpriteAtlas& atlas);
void AddChat(platform::SpriteAtlas& atlas);
void AddChatPacks(platform::SpriteAtlas& smiles, platform::SpriteAtlas& gifts);

} // namespace qv::art
