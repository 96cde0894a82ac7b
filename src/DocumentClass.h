#pragma once
// The application's start-up object.

#include "vantor/Load.h"

class DocumentClass : public vantor::Load {};
