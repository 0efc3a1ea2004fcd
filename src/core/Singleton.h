#pragma once

// The bases of the game's managers. They differ in who makes the manager and in what a second copy does.

#include "core/singletons/MonoSingleton.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonMono.h"
#include "core/singletons/SingletonNotDestoryYorn.h"
#include "core/singletons/SingletonYorn.h"
