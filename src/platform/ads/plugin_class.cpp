/*
 * Records each static call under "plugin." plus the method name, and returns true for
 * showConsentDialog alone.
 */
#include "platform/ads/plugin_class.h"

namespace ads {

PluginClass::PluginClass(std::string name, std::shared_ptr<platform::CallRecord> calls)
    : name_(std::move(name)), calls_(std::move(calls)) {}

bool PluginClass::CallStatic(const std::string& method,
                             const std::vector<std::string>& args) const {
  calls_->Add("plugin." + method, args);
  return method == "showConsentDialog";
}

}  // namespace ads
