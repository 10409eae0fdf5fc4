/*
 * Hands callers one shared engine, initialised before any code runs.
 */
#include "platform/clipboard/ZEMDiaNoEngine.h"

namespace zenthra {

ZEMDiaNoEngine* ZEMDiaNoEngine::GetNoEngine() {
  static constinit ZEMDiaNoEngine engine;
  return &engine;
}

}  // namespace zenthra
