#pragma once
// Entry points the platform side may call; the game gives them no behaviour.

#include <string>

class AllHelper {
public:
    static void HandleMessage(const std::string& message);
    static void RemoveAtIndex(int index);
};

void logScreen();
void LogEvent();
