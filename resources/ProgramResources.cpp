/*
 * Builds one table of the three dialog templates and the program's pointer pictures on first call;
 * later calls share it.
 */
#include "resources/ProgramResources.h"

#include "resources/DialogTemplates.h"
#include "resources/PointerPictures.h"

const ResourceTable& programResources() {
  static const DialogTemplate* const dialogs[] = {
      &meterWindowTemplate,
      &setupDialogTemplate,
      &infoDialogTemplate,
  };
  static const ResourceTable table{dialogs, programPointers()};
  return table;
}
