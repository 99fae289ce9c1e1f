#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/support/call_record.h"

namespace ads {

// The mediation SDK's native plug-in class, reached by its fully qualified name. Its one static
// method the game uses, "showConsentDialog", brings up the SDK's own consent prompt.
class PluginClass {
 public:
  PluginClass(std::string name, std::shared_ptr<platform::CallRecord> calls);

  const std::string& name() const { return name_; }
  // False when the class has no static method of that name.
  bool CallStatic(const std::string& method, const std::vector<std::string>& args) const;

 private:
  std::string name_;
  std::shared_ptr<platform::CallRecord> calls_;
};

}  // namespace ads
