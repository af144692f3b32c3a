#pragma once
#include "app/Manager.h"

namespace pelto {

class SoundManager : public Manager {
 public:
  void OnCreate() override;
  // Plays sound id of the music table as an effect. Without an audio device
  // (headless) the call is logged once and does nothing.
  void PlayEffectById(int id);
};

}  // namespace pelto
