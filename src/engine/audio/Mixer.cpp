/*
 * Opens the sound device, decodes each file once and plays the results through SDL_mixer. Loaded
 * sounds stay in two caches keyed by path until the mixer is destroyed. Effects are known outside
 * by their ids, and a table from channel to id leads back to the channel to stop.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/system/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSamplesPerBuffer = 1024;  // 23 ms: a click still feels immediate
constexpr int kForever = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a card, ALSA would fill the terminal with its attempts to find one.
void silenceAlsa() {
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  // Looked up at run time, so the program needs no link to ALSA; where the symbol isn't found,
  // nothing is set.
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}

// Mix_LoadWAV leaves a file open when it does not know its format.
Mix_Chunk* decodeEffect(const char* path) {
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
  // The file closes itself through its owner, so SDL_mixer must not close it as well.
  return Mix_LoadWAV_RW(file.get(), /*freesrc=*/0);
}

// A failure is cached too, so that it is logged once.
template <class Cache, class Sound>
Sound* loadOnce(Cache& cache, const std::string& path, Sound* (*load)(const char*), void (*release)(Sound*)) {
  // A path seen before keeps its entry, even a null one, and is not loaded again.
  const auto [entry, isNew] = cache.try_emplace(path, nullptr, release);
  if (isNew) {
    entry->second.reset(load(path.c_str()));
    if (!entry->second) log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
  }
  return entry->second.get();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  silenceAlsa();
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kSamplesPerBuffer) == 0) {
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
  }
  log("audio: no sound card, playing silently: %s", SDL_GetError());
  // Undoes the successful start of the subsystem when only the device failed to open.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::~Mixer() {
  // Sounds must be freed while the device is still open, so the caches are emptied before
  // Mix_CloseAudio.
  music_.clear();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::loadMusic(const std::string& path) { return loadOnce(music_, path, Mix_LoadMUS, Mix_FreeMusic); }

void Mixer::playMusic(const std::string& path, bool loop) {
  // Halting first silences the old piece even when the new one can't be decoded.
  Mix_HaltMusic();
  if (Mix_Music* music = loadMusic(path)) Mix_PlayMusic(music, loop ? kForever : 1);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) { return loadOnce(effects_, path, decodeEffect, Mix_FreeChunk); }

void Mixer::playEffect(EffectId effect, const std::string& path, bool loop) {
  Mix_Chunk* samples = loadEffect(path);
  // Here 0 means no repeats, so the effect plays once, where Mix_PlayMusic takes 1 for that.
  // Channel -1 asks for any free one; with none free the result is -1 and the effect is left out.
  const int channel = samples ? Mix_PlayChannel(-1, samples, loop ? kForever : 0) : -1;
  // Overwrites the id of the effect that had the channel before. If effect 4 has ended on channel
  // 2 and effect 9 starts there, stopEffect(4) no longer finds channel 2 and leaves 9 playing.
  if (channel >= 0) effectOnChannel_[channel] = effect;
}

void Mixer::stopEffect(EffectId effect) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (effectOnChannel_[channel] == effect) Mix_HaltChannel(channel);
  }
}

}  // namespace engine::audio
