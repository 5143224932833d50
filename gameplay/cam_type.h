/*
 * Gives the five camera views fixed integer values, 0 to 4.
 */
#pragma once

enum class CamType : int { Free = 0, Rotating = 1, Point1 = 2, Point2 = 3, Point3 = 4 };
