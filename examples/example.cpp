// The two chains of questions: each answer is a key of the next.

#include <pacewell.h>

#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

void describeSheetOnM21(int sheetLength, int mediaType, int mediaWeight) {
  std::cout << "M21, length " << sheetLength << ", media type " << mediaType << ", weight " << mediaWeight
            << '\n';

  // The key of the questions below is this processing speed, not the speed value from getSpeedInfo_*.
  const int processingSpeed = getMediaProcessingSpeed_B51(mediaType, mediaWeight);
  if (processingSpeed == -1) {
    std::cout << "  not supported\n";
    return;
  }
  std::cout << "  processing speed: " << processingSpeed << '\n';
  std::cout << "  speed value: " << getSpeedInfo_B51_M21(sheetLength, mediaType, mediaWeight, false) << '\n';

  int count = 0;
  const std::unique_ptr<int, decltype(&freeData)> intervals(
      getIntervalValues_B51_M21(processingSpeed, &count), freeData);
  for (int i = 0; i < count; ++i) {
    const int interval = intervals.get()[i];
    const int time = getAdjustmentTime_B51_M21(processingSpeed, interval);
    std::cout << "  adjustment every " << interval << ": " << time << '\n';
  }

  const int plexitySwitch = getPlexitySwitchTime_B51_M21(processingSpeed, sheetLength, false);
  const int sizeSwitch = getSizeSwitch_B51(processingSpeed, sheetLength, 2100, false);
  const int temperatureClass = getTemperatureClass_B51(mediaType, mediaWeight);
  const int temperatureSwitch = getTemperatureSwitch_B51(temperatureClass, getTemperatureClass_B51(4, 150));
  std::cout << "  simplex/duplex switch: " << plexitySwitch << '\n';
  std::cout << "  size switch with length 2100: " << sizeSwitch << '\n';
  std::cout << "  temperature switch with media type 4, weight 150: " << temperatureSwitch << '\n';
  std::cout << "  colour switch (0, 2): " << getColorSwitch_B51(0, 2) << '\n';
}

void describeFuserOnB57(int glossLevel, int mediaType, int mediaWeight) {
  std::cout << "B57 fuser, gloss level " << glossLevel << ", media type " << mediaType << ", weight "
            << mediaWeight << '\n';

  const int settingCode = getGlossModeFuserSetting_B57(glossLevel, mediaType, mediaWeight);
  const int temperature = getFuserTemperature_B57(0, settingCode);
  std::cout << "  setting code: " << settingCode << '\n';
  std::cout << "  temperature: " << temperature << '\n';
  std::cout << "  warm-up from 120 on curve 1: " << getFuserWarmupTime_B57(1, 120, temperature) << '\n';
}

}  // namespace

int main() {
  try {
    describeSheetOnM21(2970, 0, 80);
    describeSheetOnM21(2970, 1, 70);
    describeFuserOnB57(0, 0, 60);
    describeFuserOnB57(0, 13, 60);  // there is no media type 13
  } catch (const std::out_of_range& error) {
    std::cout << "  std::out_of_range: " << error.what() << '\n';
  }
}
