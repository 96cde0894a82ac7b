#pragma once
// Asset lookup and save data. Placeholder until the asset library exists.

namespace vantor {

struct Data {
  static void initassets();
};

}  // namespace vantor
