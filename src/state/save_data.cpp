/*
 * Reads and writes ints in the current prefs store under the caller's key, and makes the SaveData
 * object on first use. The underscore spellings forward to the plain ones, so both reach the same
 * entry.
 */
#include "state/save_data.h"

#include "engine/prefs.h"

namespace game {

SaveData& SaveData::Instance() {
  // There is no lock here, so two threads must not race to make the first call.
  if (!instance) instance = std::make_unique<SaveData>();
  return *instance;
}

void SaveData::SetValue(const std::string& name, int value) {
  engine::Prefs::Current().SetInt(name, value);
}

void SaveData::SetValue_(const std::string& name, int value) {
  SetValue(name, value);
}

int SaveData::GetValue(const std::string& name, int defalutValue) {
  return engine::Prefs::Current().GetInt(name, defalutValue);
}

int SaveData::GetValue_(const std::string& name, int defalutValue) {
  return GetValue(name, defalutValue);
}

}  // namespace game
