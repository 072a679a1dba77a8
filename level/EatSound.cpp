/*
 * Plays the swallowing sound through the object's own AudioSource, looked up in Start; without
 * one, Eat stays silent.
 */
#include "level/EatSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace bt {

void EatSound::Start() {
    Player = gameObject().GetComponent<AudioSource>();
}

void EatSound::Eat() {
    if (!Player) return;
    Player->clip = "Sound/Eat";
    Player->Play();
}

}  // namespace bt
