/*
 * Opens the default sound device and lets it pull stereo float samples from the mixer; if that
 * fails, the game runs without sound.
 */
#include "host/Speaker.h"

#include <SDL.h>

namespace pembrin {

Speaker::Speaker() {
  SDL_AudioSpec wanted{};
  wanted.freq = Mixer::SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.userdata = mixer_.get();
  // SDL gives the size in bytes, Render takes a count of floats: 8192 bytes are 2048 floats, or
  // 1024 stereo pairs.
  wanted.callback = [](void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace pembrin
