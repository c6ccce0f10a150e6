void main() { Emit(aPosition); }
