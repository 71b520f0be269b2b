#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine::audio {

// The sound device and the decoded sounds, open for as long as this object lives. Its calls may take many
// milliseconds, so it belongs to the audio thread. Paths are full paths.
class Mixer {
 public:
  // Null when there is no sound card.
  static std::unique_ptr<Mixer> open();
  ~Mixer();

  _Mix_Music* loadMusic(const std::string& path);
  void playMusic(const std::string& path, bool loop);

  Mix_Chunk* loadEffect(const std::string& path);
  void playEffect(EffectId effect, const std::string& path, bool loop);
  void stopEffect(EffectId effect);

 private:
  static constexpr int kChannels = 24;

  template <class Sound>
  using Cache = std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>>;

  Mixer() = default;

  Cache<_Mix_Music> music_;
  Cache<Mix_Chunk> effects_;
  std::array<EffectId, kChannels> effectOnChannel_{};
};

}  // namespace engine::audio
