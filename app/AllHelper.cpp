/*
 * Empty bodies: a call to any of these does nothing.
 */
#include "app/AllHelper.h"

void AllHelper::HandleMessage(const std::string&) {}
void AllHelper::RemoveAtIndex(int) {}
void logScreen() {}
void LogEvent() {}
