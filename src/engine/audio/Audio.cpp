/*
 * Keeps the game's view of sound and hands the device work, as closures, to a single audio thread
 * that runs them in the order of the calls. Paths are looked up here first, and the closures carry
 * them by value, so they don't depend on the caller's strings. What was asked for is remembered
 * here too, which lets most music calls decide without the thread. That state has no lock: all
 * calls must come from one thread.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "engine/audio/AudioThread.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine::audio {
namespace {

constexpr int kAllChannels = -1;

enum class Music { kStopped, kPlayingOnce, kLooping };

struct StartedEffect {
  long frame = -1;
  EffectId id = 0;
};

// What was asked for, not what is heard: kPlayingOnce stays after the piece has run out.
Music music = Music::kStopped;
std::map<std::string, StartedEffect> latestStarts;
EffectId lastEffect = 0;

// Made on first use, so that at exit the thread ends before the libraries it calls wind down.
std::optional<AudioThread>& audioThread() {
  static std::optional<AudioThread> thread;
  return thread;
}

void post(AudioThread::Work work) {
  if (!audioThread()) audioThread().emplace();
  audioThread()->post(std::move(work));
}

std::string findSound(const std::string& file) {
  std::string path = files::resolve(file);
  if (path.empty()) log("audio: missing file %s", file.c_str());
  return path;
}

int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

bool askWhetherMusicPlays() {
  // Shared, because a std::function must be copyable and a promise is not.
  auto question = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = question->get_future();
  // Moving the pointer leaves the closure as the promise's one owner. If the closure is dropped
  // unrun, the promise breaks and get throws; a copy kept here would make it wait forever.
  post([question = std::move(question)](Mixer&) { question->set_value(Mix_PlayingMusic()); });
  try {
    return answer.get();
  } catch (const std::future_error&) {
    return false;  // dropped: there is no sound card
  }
}

}  // namespace

void preloadMusic(const std::string& file) {
  if (const std::string path = findSound(file); !path.empty()) post([=](Mixer& mixer) { mixer.loadMusic(path); });
}

void playMusic(const std::string& file, bool loop) {
  const std::string path = findSound(file);
  // A missing file ends the music that was playing instead of letting it run on.
  if (path.empty()) return stopMusic();
  log("audio: music %s", file.c_str());
  music = loop ? Music::kLooping : Music::kPlayingOnce;
  post([=](Mixer& mixer) { mixer.playMusic(path, loop); });
}

void stopMusic() {
  if (std::exchange(music, Music::kStopped) == Music::kStopped) return;
  log("audio: music stopped");
  post([](Mixer&) { Mix_HaltMusic(); });
}

void pauseMusic() {
  if (music == Music::kStopped) return;
  log("audio: music paused");
  post([](Mixer&) { Mix_PauseMusic(); });
}

void resumeMusic() {
  if (music == Music::kStopped) return;
  log("audio: music resumed");
  post([](Mixer&) { Mix_ResumeMusic(); });
}

// Looping music can't run out, so only music played once is worth the wait for the audio thread.
bool isMusicPlaying() { return music == Music::kLooping || (music == Music::kPlayingOnce && askWhetherMusicPlays()); }

void setMusicVolume(float volume) {
  post([=](Mixer&) { Mix_VolumeMusic(mixerVolume(volume)); });
}

void preloadEffect(const std::string& file) {
  if (const std::string path = findSound(file); !path.empty()) post([=](Mixer& mixer) { mixer.loadEffect(path); });
}

EffectId playEffect(const std::string& file, bool loop) {
  const std::string path = findSound(file);
  if (path.empty()) return 0;
  StartedEffect& latest = latestStarts[path];
  // Two requests for a path in one frame get the same id, and the second one's `loop` has no
  // effect. In a later frame the effect gets a new id and starts beside the copy that may still be
  // playing.
  if (latest.frame != stage::frameNumber()) {
    latest = {stage::frameNumber(), ++lastEffect};
    log("audio: effect %s", file.c_str());
    post([=, id = latest.id](Mixer& mixer) { mixer.playEffect(id, path, loop); });
  }
  return latest.id;
}

void stopEffect(EffectId effect) {
  // Forgets the start, so that the same effect can start again within this frame and not be
  // answered with the id of the stopped one.
  std::erase_if(latestStarts, [=](const auto& entry) { return entry.second.id == effect; });
  post([=](Mixer& mixer) { mixer.stopEffect(effect); });
}

void stopAllEffects() {
  latestStarts.clear();
  post([](Mixer&) { Mix_HaltChannel(kAllChannels); });
}

void resumeAllEffects() {
  post([](Mixer&) { Mix_Resume(kAllChannels); });
}

void setEffectsVolume(float volume) {
  post([=](Mixer&) { Mix_Volume(kAllChannels, mixerVolume(volume)); });
}

void shutDown() {
  // Ends the thread and waits for it, after the work still queued is done. lastEffect is not
  // reset, so ids from before are not handed out again.
  audioThread().reset();
  music = Music::kStopped;
  latestStarts.clear();
}

}  // namespace engine::audio
