/*
 * Puts the file, the place and the field name into one error message and throws it, so a failed
 * check does not return.
 */
#include "platform/ui/PackageReader.h"

#include "platform/Errors.h"

namespace pelto::ui {

void PackageReader::Fail(const std::string& field, const std::string& why) const {
  std::string msg = file_;
  msg.append(": ").append(where_);
  // An empty field name leaves this part out, as when the JSON value itself is not an object.
  if (!field.empty()) msg.append(where_.empty() ? "" : " ").append("field \"").append(field).append("\"");
  msg.append(": ").append(why);
  throw platform::ContentError(msg);
}

}  // namespace pelto::ui
