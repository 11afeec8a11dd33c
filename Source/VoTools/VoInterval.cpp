/*
 * Stores an interval's fields as top-level keys, dates as formatted text; an empty date removes
 * its key so no earlier value survives.
 */
#include "VoInterval.h"

#include "VoDataBase.h"

void VoInterval::WriteTo(VoDataBase& db) const {
  db.SetIntDefault("Type", type, 0);
  db.SetIntDefault("Count", count, 0);
  db.SetIntDefault("Unit", unit, 0);
  db.SetBoolDefault("Active", active, false);
  if (start.IsEmpty())
    db.Remove("StartDate");
  else
    db.SetString("StartDate", start.Format());
  if (end.IsEmpty())
    db.Remove("EndDate");
  else
    db.SetString("EndDate", end.Format());
}
