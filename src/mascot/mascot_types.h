#pragma once

// Makes the mascot canvases available to QML as Pebblo.Mascot 1.0:
// BotCanvasView, MiniBotCanvasView, TolvoView and GreetingCanvasView.
void registerMascotTypes();
