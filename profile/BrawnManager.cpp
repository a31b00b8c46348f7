#include "profile/BrawnManager.h"

BrawnManager& BrawnManager::Instance() {
    static BrawnManager instance;
    return instance;
}
