// Symbols are hidden unless they are marked with ZEM_EXPORT.

#pragma once

#define ZEM_EXPORT __attribute__((visibility("default")))
