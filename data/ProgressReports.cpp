/*
 * Holds the one shared set of reports, built on first use.
 */
#include "data/ProgressReports.h"

ProgressReports& ProgressReports::Instance() {
  static ProgressReports reports;
  return reports;
}
