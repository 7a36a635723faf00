// Turns a sound recipe into an Ogg Vorbis file.
#pragma once

#include <string>
#include <vector>

#include "devtools/pack/Recipe.h"

namespace gh::pack {

const Grammar& SoundGrammar();

// The same recipe always gives the same bytes.
std::string RenderSound(const Recipe& recipe);

// In seconds. Throws ContentError for what is not Ogg Vorbis.
float OggLength(const std::string& ogg);

// The steps of RenderSound.
std::vector<float> PlayVoice(const Recipe& recipe);
std::vector<float> ComposeSong(const Recipe& recipe);
std::string EncodeOgg(const std::vector<float>& samples);

}  // namespace gh::pack
