/*
 * A stand-alone test component whose callbacks all pass through one helper, which logs the
 * callback and then runs the hook the test assigned for it, if there is one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// A component that writes each callback it receives into a shared journal.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* journal, std::string label = "")
      : journal_(journal), label_(std::move(label)) {}
  std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDestroy;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void OnDisable() override { Note("OnDisable", {}); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* what, const std::function<void(Recorder&)>& hook) {
    // The entry goes in before the hook runs, so whatever the hook does comes after it in the
    // journal.
    journal_->push_back((label_.empty() ? name() : label_) + "." + what);
    if (hook) hook(*this);
  }
  // Not owned. It must outlive the component, because OnDestroy still writes to it.
  std::vector<std::string>* journal_;
  std::string label_;
};
