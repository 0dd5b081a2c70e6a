#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

struct AudioSourceDef {
    AudioClipPtr clip{};
    float volume = 1.0f;  // 0-1
    float pitch = 1.0f;   // 0.1-3
    bool loop = false;
    bool mute = false;
    // Plays the clip every time the source becomes enabled on an active object.
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Sound;
};

// A sound emitter on an object: one main voice for its clip (Play, Stop, Pause, loop) and any
// number of overlapping one-shots. Volume, pitch, mute and group apply to all of its voices.
// Switching the object off or destroying it silences them.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioSourceDef def = {});

    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops the main voice; it sounds at the next Play.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    // Clamped to 0-1; NaN is refused. Logged, once per source.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Clamped to 0.1-3; NaN becomes 1. Logged, once per source.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    AudioGroup Group() const { return group_; }
    void SetGroup(AudioGroup group);

    // Starts the clip from the beginning, cutting the main voice if it was playing; one-shots go
    // on. A paused source resumes.
    void Play();
    // Every voice of the source.
    void Stop();
    void Pause();
    void UnPause();
    // An extra voice of `clip` at volume × `volumeScale` (0-1), overlapping everything else.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    // The main voice or any one-shot is still sounding (paused voices do not count).
    bool IsPlaying() const;
    // Seconds into the clip of the main voice; 0 when it is not playing.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum Warning : uint8_t { PitchWarned = 1, VolumeWarned = 2, NoClipWarned = 4, InactiveWarned = 8 };

    // Clean values; for bad ones what was wrong is added to `problem`, ending in "; ".
    static float CleanVolume(float volume, float previous, std::string& problem);
    static float CleanPitch(float pitch, std::string& problem);
    VoiceMixer& Voices() const;
    bool HasVoices() const { return !main_.IsNone() || !shots_.empty(); }
    float VoiceGain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    // Logs once per source and kind of problem.
    void WarnOnce(Warning kind, const std::string& text);
    bool CanPlay(const AudioClipPtr& clip, const char* what);
    void ForgetEndedShots() const;
    void StopVoices();
    template <class Apply>
    void ForEachVoice(Apply apply);

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    AudioGroup group_ = AudioGroup::Sound;
    bool paused_ = false;
    uint8_t warned_ = 0;
    mutable AudioSystem* system_ = nullptr;
    VoiceId main_;
    struct Shot {
        VoiceId voice;
        float scale;
    };
    mutable std::vector<Shot> shots_;
};

}  // namespace engine
