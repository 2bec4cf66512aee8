#pragma once
// Registers the stage play components and the digit images by class name, so view templates can create
// them, after the engine's and the toolkit's own, which the play layouts use. Idempotent.
void RegisterPlayComponents();
