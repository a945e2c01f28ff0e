// The library's classes that a form stream may name without a field of that class.
#pragma once

// Registers them; a program that only names a class in a stream still finds it. Idempotent.
void RegisterStandardClasses();
