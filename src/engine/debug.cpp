/*
 * Forwards each text to the current world's log at the matching level; with no current world, the
 * text is dropped.
 */
#include "engine/debug.h"

#include "engine/world.h"

namespace engine::Debug {

void Log(std::string_view text) {
  if (World* w = World::CurrentOrNull()) w->log().Info(text);
}
void LogWarning(std::string_view text) {
  if (World* w = World::CurrentOrNull()) w->log().Warning(text);
}
void LogError(std::string_view text) {
  if (World* w = World::CurrentOrNull()) w->log().Error(text);
}

}  // namespace engine::Debug
