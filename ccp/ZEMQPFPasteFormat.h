// The formats in which a process is pasted, and the options that they carry.
//
// A format is never compared with another: it is asked, by Match, for a name or an option.

#pragma once

#include "platform/clipboard/ZEMFormat.h"

namespace zenthra {

/// The item assignments travel with the activities.
inline constexpr const char* kKeepItems = "PCS_KeepItems";
/// So do the resource requirements.
inline constexpr const char* kKeepResources = "PCS_KeepResources";
/// Links that cannot be resolved in the target are not reported.
inline constexpr const char* kImportInContext = "PCS_ImportInContext";
/// Each pasted activity records the one that it was copied from.
inline constexpr const char* kCopyWithLink = "PCS_CopyWithLink";

/// The values of ZEMPrivateProcessUtilities::ccp_stage.
enum CCPStage : std::int32_t {
  kNothingExtracted = 0,
  kIdle = 1,
  kPastingFiltered = 2,  ///< Without resources, and without what refuses to be pasted.
  kPastingAll = 3,
};

class ZEMQPFPasteFileFormat : public ZEMSystemSpecFileFormat {
 public:
  using ZEMSystemSpecFileFormat::ZEMSystemSpecFileFormat;
};

class ZEM_EXPORT ZEMQPFPasteFormat : public ZEMFormat {
 public:
  enum Option : int { Items = 1, Resources = 2, InContext = 4, WithLink = 8 };

  /// The format also counts as its parent, but takes no options from it.
  ZEMQPFPasteFormat(const char* name, const ZEMUnicodeString& defaultText,
                    const ZEMFormat* parent = nullptr, int options = 0);

  int Match(const char* name) const override;
  int GetOptionMask() const { return _options; }

 private:
  const ZEMFormat* _parent;
  int _options;
  ZEMQPFPasteFileFormat _fileFormat{this};
};

}  // namespace zenthra
