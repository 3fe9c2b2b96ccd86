#pragma once
// Runs a piece of work on the main (user-interface) thread and waits for it, as every screen
// update and message of a label generator must. Never call it while holding the database lock:
// the main thread may be waiting for that lock.

#include <functional>

// Runs `trabalho` on the thread of the application object and returns when it has run. On the
// main thread itself (or with no application object) it runs at once. An exception thrown by
// the work is rethrown on the calling thread.
void ExecutaNaThreadPrincipal(const std::function<void()>& trabalho);

bool NaThreadPrincipal();
