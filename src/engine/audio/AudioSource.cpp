/*
 * Turns one component's settings and play calls into voices of the engine's VoiceMixer. The source
 * holds voice ids, one main and a list of one-shots, and the mixer ignores an id whose voice has
 * ended, so callers need not check first. Setters store the value and then push it to the live
 * voices, while Play and PlayOneShot read the stored values for a new voice. Enabling may start
 * the clip; disabling or destroying stops every voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

AudioSource::AudioSource(AudioSourceDef def)
    : clip_(std::move(def.clip)),
      loop_(def.loop),
      mute_(def.mute),
      playOnAwake_(def.playOnAwake),
      group_(def.group) {
    // Both checks add to one string, so a definition with two bad values gives a single log line.
    std::string problem;
    volume_ = CleanVolume(def.volume, 1.0f, problem);
    pitch_ = CleanPitch(def.pitch, problem);
    if (!problem.empty()) {
        // Cuts the "; " that ends each entry.
        problem.resize(problem.size() - 2);
        Log::Warning("audio source made with " + problem);
    }
}

float AudioSource::CleanVolume(float volume, float previous, std::string& problem) {
    // NaN fails both range comparisons below, so without this test it would be returned as a good
    // value.
    if (std::isnan(volume)) {
        problem += "volume NaN, kept at " + std::to_string(previous) + "; ";
        return previous;
    }
    if (volume < 0.0f || volume > 1.0f) {
        problem += "volume " + std::to_string(volume) + " outside 0-1, clamped; ";
        return std::clamp(volume, 0.0f, 1.0f);
    }
    return volume;
}

float AudioSource::CleanPitch(float pitch, std::string& problem) {
    if (std::isnan(pitch)) {
        problem += "pitch NaN, set to 1; ";
        return 1.0f;
    }
    if (pitch < VoiceMixer::kMinPitch || pitch > VoiceMixer::kMaxPitch) {
        problem += "pitch " + std::to_string(pitch) + " outside 0.1-3, clamped; ";
        return std::clamp(pitch, VoiceMixer::kMinPitch, VoiceMixer::kMaxPitch);
    }
    return pitch;
}

// The system is looked up on first need, not in the constructor, and the pointer is kept from then
// on.
VoiceMixer& AudioSource::Voices() const {
    if (system_ == nullptr) {
        system_ = &AudioSystem::Get();
    }
    return system_->Voices();
}

void AudioSource::WarnOnce(Warning kind, const std::string& text) {
    if ((warned_ & kind) != 0) {
        return;
    }
    // One bit per kind: after a pitch (1) and a volume (2) warning the mask is 3, and a missing
    // clip (4) is still logged.
    warned_ |= kind;
    Log::Warning("audio source on \"" + Name() + "\": " + text);
}

template <class Apply>
void AudioSource::ForEachVoice(Apply apply) {
    // Leaves before Voices(), so changing settings on a source with no voices does not create the
    // audio system.
    if (!HasVoices()) {
        return;
    }
    VoiceMixer& voices = Voices();
    if (!main_.IsNone()) {
        // The main voice has no scale of its own, so its gain is the plain source volume.
        apply(voices, main_, 1.0f);
    }
    for (const Shot& shot : shots_) {
        apply(voices, shot.voice, shot.scale);
    }
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = std::move(clip);
    // The old voice would go on playing the old clip, since it was started with it. One-shots have
    // clips of their own and carry on.
    if (!main_.IsNone()) {
        Voices().Stop(main_);
        main_ = {};
    }
}

void AudioSource::SetVolume(float volume) {
    std::string problem;
    volume_ = CleanVolume(volume, volume_, problem);
    if (!problem.empty()) {
        problem.resize(problem.size() - 2);
        WarnOnce(VolumeWarned, problem);
    }
    // Each shot's own scale is applied again: a shot at 0.5 goes from 0.4 to 0.25 when the volume
    // drops from 0.8 to 0.5.
    ForEachVoice(
        [this](VoiceMixer& voices, VoiceId id, float scale) { voices.SetGain(id, VoiceGain(scale)); });
}

void AudioSource::SetPitch(float pitch) {
    std::string problem;
    // Cleaned before it reaches the voices, because VoiceMixer::SetPitch asserts the range.
    pitch_ = CleanPitch(pitch, problem);
    if (!problem.empty()) {
        problem.resize(problem.size() - 2);
        WarnOnce(PitchWarned, problem);
    }
    ForEachVoice([this](VoiceMixer& voices, VoiceId id, float) { voices.SetPitch(id, pitch_); });
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (!main_.IsNone()) {
        Voices().SetLoop(main_, loop);
    }
}

// Muted voices keep moving at gain 0, so after unmuting they are heard from where they would have
// been.
void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ForEachVoice(
        [this](VoiceMixer& voices, VoiceId id, float scale) { voices.SetGain(id, VoiceGain(scale)); });
}

void AudioSource::SetGroup(AudioGroup group) {
    group_ = group;
    ForEachVoice([group](VoiceMixer& voices, VoiceId id, float) { voices.SetGroup(id, group); });
}

bool AudioSource::CanPlay(const AudioClipPtr& clip, const char* what) {
    // Not IsActiveAndEnabled: a sibling's Awake may play this source before its own OnEnable ran.
    const GameObject& object = GetGameObject();
    if (!Enabled() || !object.ActiveInHierarchy() || object.IsDestroying()) {
        WarnOnce(InactiveWarned, std::string(what) + " on a switched-off or destroyed source ignored");
        return false;
    }
    if (clip == nullptr) {
        WarnOnce(NoClipWarned, std::string(what) + " without a clip ignored");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) {
        return;
    }
    VoiceMixer& voices = Voices();
    // Stopped before UnPause, so that resuming wakes the one-shots but not the old main voice. The
    // stop does nothing if that voice has already ended.
    voices.Stop(main_);
    if (paused_) {
        UnPause();
    }
    main_ = voices.Start(
        VoiceStart{.clip = clip_, .gain = VoiceGain(1.0f), .pitch = pitch_, .loop = loop_, .group = group_});
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) {
        return;
    }
    if (std::isnan(volumeScale)) {
        WarnOnce(VolumeWarned, "one-shot volume NaN; shot skipped");
        return;
    }
    if (volumeScale < 0.0f || volumeScale > 1.0f) {
        WarnOnce(VolumeWarned, "one-shot volume " + std::to_string(volumeScale) + " outside 0-1, clamped");
        volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    }
    // Pruning before each new shot keeps the list from growing with every shot ever fired.
    ForgetEndedShots();
    const VoiceId voice = Voices().Start(VoiceStart{
        .clip = std::move(clip), .gain = VoiceGain(volumeScale), .pitch = pitch_, .group = group_});
    // Start returns an empty id when the clip has no frames or no slot can be taken; there is
    // nothing to track then.
    if (!voice.IsNone()) {
        shots_.push_back(Shot{voice, volumeScale});
    }
}

void AudioSource::ForgetEndedShots() const {
    if (shots_.empty()) {
        return;
    }
    const VoiceMixer& voices = Voices();
    // A paused shot still counts as alive and stays in the list, so UnPause can reach it.
    std::erase_if(shots_, [&voices](const Shot& shot) { return !voices.IsAlive(shot.voice); });
}

void AudioSource::StopVoices() {
    ForEachVoice([](VoiceMixer& voices, VoiceId id, float) { voices.Stop(id); });
    // The mixer may still be fading these voices out, but their ids no longer reach them.
    main_ = {};
    shots_.clear();
}

void AudioSource::Stop() {
    StopVoices();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    ForEachVoice([](VoiceMixer& voices, VoiceId id, float) { voices.SetPaused(id, true); });
}

void AudioSource::UnPause() {
    paused_ = false;
    ForEachVoice([](VoiceMixer& voices, VoiceId id, float) { voices.SetPaused(id, false); });
}

bool AudioSource::IsPlaying() const {
    if (!HasVoices()) {
        return false;
    }
    const VoiceMixer& voices = Voices();
    return voices.IsSounding(main_) || std::any_of(shots_.begin(), shots_.end(), [&voices](const Shot& shot) {
               return voices.IsSounding(shot.voice);
           });
}

float AudioSource::Time() const {
    if (main_.IsNone()) {
        return 0.0f;
    }
    // Clip time, not real time: at pitch 2 it runs twice as fast. A paused voice reports where it
    // stopped, an ended one 0.
    return static_cast<float>(Voices().Position(main_));
}

void AudioSource::OnEnable() {
    // The clip test keeps an empty source from logging a warning through Play.
    if (playOnAwake_ && clip_ != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Stop also clears the paused state, so the source does not come back paused when enabled
    // again.
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
