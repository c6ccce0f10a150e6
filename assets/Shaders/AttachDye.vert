// A slow breath runs down the skin. It moves no bone, so a body can breathe while it is edited.

uniform float _Breath;

void main() {
  Emit(aPosition + aNormal * vec3(_Breath * sin(uTime * 2.2 + aPosition.y * 0.9), 0.0, 0.0));
}
